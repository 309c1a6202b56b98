/*
 * Fills the bundle popup for one special day. The day in the arguments selects a theme that gives
 * the scenery, chest, title, frame and ribbon, while the contents and the purchase use the same
 * product on every day.
 */
#include "economy/offers/SpecialOfferPopup.h"

#include "core/ControllerManager.h"
#include "economy/offers/FlashSaleArtSets.h"
#include "economy/offers/OfferLayout.h"
#include "economy/purchase/PurchaseController.h"

namespace tandix {

void SpecialOfferPopup::ArrangePopup() {
    _messageRunsOnPopupClose = false;
    const FlashSaleArtSets& day = SpecialDayTheme(Args<SpecialOfferPopupArgs>().SpecialOfferType);
    const UiList content = {
        Showcase(day.popupBg, day.chestImg, 540).With(Slogan("Special Offer", day.ribbon)),
        BundleContents(ProductTypes::SpecialDayOffer),
        OfferButton(ProductTypes::SpecialDayOffer, "special_offer_popup"),
    };
    Add(Dialog(day.popupTitle, content)
            .Frame(day.frame)
            .Ribbon(day.ribbon)
            .OnClose(this, &SpecialOfferPopup::OnCloseButtonClicked));

    // The product has no row of its own in the catalogue, so the button finds no price.
    const Action updatePriceText{
        this, [this] {
            _buyButton->SetText(Controllers().PurchaseController->GetProductPriceString("tandix.specialdayoffer"));
        }};
    // Sets the price right away in case the store is ready, and the subscription below sets it
    // again once the store has initialized. The button must exist by now.
    updatePriceText();
    Controllers().PurchaseController->OnPurchaseInitialized.Add(updatePriceText);
}

}  // namespace tandix
