/*
 * Shows the running flash sale and lets the player buy its bundle. ArrangePopup builds the dialog
 * once from the theme and the bundle, while UpdateABDisplay fills in badge, limit and price, at
 * the start and again when purchasing is initialised. The buying flag links a tap on the buy
 * button to a later failure.
 */
#include "economy/offers/FlashSalePopup.h"

#include "core/ControllerManager.h"
#include "economy/offers/OfferLayout.h"
#include "economy/offers/SpecialOfferController.h"
#include "economy/purchase/PurchaseController.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {
namespace {

SpecialOfferController& Sale() {
    return *Controllers().SpecialOfferController;
}

}  // namespace

void FlashSalePopup::ArrangePopup() {
    _messageRunsOnPopupClose = false;
    const FlashSaleArtSets& art = Args<FlashSalePopupArgs>().Theme;
    const FlashSaleBundleDTO bundle = Sale().GetFlashSaleBundleInfo();
    const UiList content = {
        Showcase(art.popupBg, art.chestImg)
            .With(ValueBadge(ValuePercent().Bind(_valuePercentText)).Bind(_valuePercentObject))
            .With(CountdownPill(_timeRemainingText).Pin(Anchor::Bottom, 0, 14)),
        BundleContents(bundle.Currency, bundle.InfiniteLifeTime, bundle.Boosters),
        Column({OfferButton(bundle.ProductType, "flash_sale_popup"), Label(Theme::Caption).Bind(_purchaseLimitText)})
            .Gap(10),
    };
    const auto dialog = Dialog(art.popupTitle, content).Frame(art.frame).Ribbon(art.ribbon);
    _closeButton = Add(dialog.OnClose(this, &FlashSalePopup::OnCloseButtonClicked))->CloseButton();
    // The label gets a function rather than a number, so the time left can be read afresh from the
    // controller.
    _timeRemainingText->Start([] { return Sale().GetRemainingTimestampToEventFinish(); });
    Controllers().PurchaseController->OnPurchaseInitialized.Add(this, &FlashSalePopup::UpdateABDisplay);
}

void FlashSalePopup::OnStart() {
    UpdateABDisplay();
    Run(RevealCloseButton(_closeButton));
}

void FlashSalePopup::UpdateABDisplay() {
    _valuePercentObject->SetVisible(Sale().ShowValuePercent());
    _valuePercentText->SetText(Sale().GetValuePercentString());
    _purchaseLimitText->SetText(Sale().GetRemainingPurchasesString("Purchase Limit: "));
    _buyButton->SetText(Sale().GetOfferPriceString());
    // A sold-out sale closes the popup, even straight from OnStart.
    if (Sale().OutOfPurchases()) ClosePopup();
}

void FlashSalePopup::OnBuyClicked(BuyButton& button, const std::string& shopName) {
    _isBuying = true;
    // Counting is switched on before the tap is handed to the base class.
    Sale().StartCountingPurchases();
    OfferPopup::OnBuyClicked(button, shopName);
}

void FlashSalePopup::OnPurchaseSucceeded(ProductTypes productType, const PurchaseReward&) {
    // The success of another product leaves the popup open.
    if (productType == ProductTypes::FlashSaleOffer1) ClosePopup();
}

void FlashSalePopup::OnPurchaseFailed(PurchaseFailureReason) {
    // Reading the flag also clears it, so one tap gives at most one toast, and a failure without a
    // tap here gives none.
    if (std::exchange(_isBuying, false)) ToastTryAgainLater();
}

}  // namespace tandix
