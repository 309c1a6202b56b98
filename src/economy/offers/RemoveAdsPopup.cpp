/*
 * Sells ad removal in a dialog whose product is chosen when the popup is arranged. The same
 * product decides the gold shown and goes to the buy button, and the purchase callbacks pass start
 * and success on to whoever opened the popup.
 */
#include "economy/offers/RemoveAdsPopup.h"

#include "ads/interstitial/InterstitialController.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/theme/Icon.h"
#include "economy/rewards/RewardController.h"
#include "economy/rewards/RewardRow.h"
#include "player/network/wire/ProductCatalogue.h"

namespace tandix {

namespace {

Ui Benefit(const char* text) {
    return Row({Picture(Icon::CheckGreen).Size(64), Label(text)});
}

}  // namespace

ProductTypes RemoveAdsPopup::GetProductType() {
    const InterstitialConfigDTO& config = *Controllers().ConfigController->InterstitialConfig;
    std::string productId = config.useModelIntervention ? "" : config.removeAdsOfferOverrideProductString;
    // A model's product replaces the configured one whatever the flag above says; the flag only
    // drops the configured override.
    if (const auto model = Controllers().InterstitialController->GetModelConfig())
        productId = model->removeAdsOfferProductId;
    const StoreProduct* product = FindStoreProduct(productId);
    // An id that the catalogue does not know ends in the standard offer, so a mistyped
    // configuration still sells something.
    return product ? product->ProductType : ProductTypes::RemoveAdsOfferNonConsumable;
}

void RemoveAdsPopup::ArrangePopup() {
    const ProductTypes product = GetProductType();
    // A product without gold leaves out both the plus sign and the gold tile.
    const int gold = Controllers().RewardController->CalculatePurchaseReward(product).GoldRewardAmount;
    const UiList content = {
        Row({Prize(Icon::NoAds, 300), gold > 0 ? Ui(Label("+", Theme::Huge)) : Ui(),
             gold > 0 ? RewardTile({Icon::Gold2, std::to_string(gold)}, 230) : Ui()}),
        Well({Benefit("No ads between levels"), Benefit("No banners"), Benefit("Keep your bonus videos")})
            .AlignItems(Align::Start)
            .Padding({64, 28}),
        OfferButton(product, "remove_ads_popup"),
    };
    Add(Dialog("Remove Ads", content).OnClose(this, &RemoveAdsPopup::OnCloseButtonClicked));
}

void RemoveAdsPopup::OnPurchaseStarted(ProductTypes) {
    Args<RemoveAdsPopupArgs>().OnPurchaseOfferStart();
}

void RemoveAdsPopup::OnPurchaseSucceeded(ProductTypes, const PurchaseReward&) {
    // The opener hears of the success before the popup starts to close.
    Args<RemoveAdsPopupArgs>().OnPurchaseOfferSuccess();
    ClosePopup();
}

}  // namespace tandix
