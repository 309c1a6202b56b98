/*
 * Lays out the starter offer's dialog with the bundle's contents, a countdown and the buy button.
 * The offer type comes in with the popup's arguments and is turned into a product, which both the
 * contents and the button use. The countdown reads the controller's window, the same one that the
 * menu button counts down.
 */
#include "economy/offers/InAppOfferPopup.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/offers/InAppOfferController.h"
#include "economy/offers/OfferLayout.h"
#include "economy/purchase/PurchaseController.h"
#include "platform/runtime/Log.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {

void InAppOfferPopup::ArrangePopup() {
    _messageRunsOnPopupClose = false;
    const InAppOfferTypes type = Args<InAppOfferPopupArgs>().InAppOfferType;
    const ProductTypes product = InAppOfferController::GetProductTypeFromInAppOfferType(type);
    PurchaseController& purchases = *Controllers().PurchaseController;
    // If the store is already initialized the update runs at once; the subscription covers an
    // initialization that comes later.
    if (purchases.IsInitialized()) UpdatePriceText();
    purchases.OnPurchaseInitialized.Add(this, &InAppOfferPopup::UpdatePriceText);

    Handle<CountdownLabel> timer;
    const UiList content = {
        Showcase(Scenery::Meadow, Icon::Gift)
            .With(type == InAppOfferTypes::StarterOffer ? Slogan("One time only!") : Ui()),
        BundleContents(product),
        CountdownPill(timer),
        OfferButton(product, "iap_popup"),
    };
    Add(Dialog("Starter Offer", content).Ribbon(Theme::Orange).OnClose(this, &InAppOfferPopup::OnCloseButtonClicked));
    // Started only after the dialog is added, since the handle is empty until the countdown's
    // label has been built.
    timer->Start([] { return Controllers().InAppOfferController->GetRemainingTimestampToInAppOfferFinish(); });
}

void InAppOfferPopup::UpdatePriceText() {
    Log::Info("InterMAB updating price text in app offer type: {}",
              ToString(Args<InAppOfferPopupArgs>().InAppOfferType));
}

}  // namespace tandix
