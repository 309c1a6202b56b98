/*
 * Shows a spinner while listening for the outcome of a purchase. Either of two controller events
 * or a timer leads to ShowResponse, which closes this popup and hands over the result.
 */
#include "economy/purchase/PurchaseValidatingPopup.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/purchase/PurchaseResponsePopup.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void PurchaseValidatingPopup::BuildLayout() {
    Dialog("Purchase",
           {Picture(Icon::TabStore).Size(280).Bob(), Row({Spinner().Size(90), Label("Processing", Theme::Strong)})});
}

void PurchaseValidatingPopup::OnEnable() {
    Controllers().PurchaseController->OnPurchaseItemSucceed.Add(this, [this] { OnOutcome(true); });
    Controllers().PurchaseController->OnPurchaseItemFailed.Add(this, [this] { OnOutcome(false); });
    _timeout = After(6, [this] { ShowResponse(false); });
}

void PurchaseValidatingPopup::OnDisable() {
    Controllers().PurchaseController->OnPurchaseItemSucceed.RemoveAll(this);
    Controllers().PurchaseController->OnPurchaseItemFailed.RemoveAll(this);
}

void PurchaseValidatingPopup::OnOutcome(bool isSuccess) {
    // Stopped first, or an outcome at 5.8 seconds would meet the timeout at 6, before its own
    // response at 6.3.
    _timeout.Stop();
    After(0.5f, [this, isSuccess] { ShowResponse(isSuccess); });
}

void PurchaseValidatingPopup::ShowResponse(bool isSuccess) {
    // The callback copies isSuccess and leaves out `this`, so it needs nothing from the closing
    // popup.
    ClosePopup(false, {Unowned, [isSuccess] { Popups().ShowPurchaseResponsePopup({.IsPurchaseSuccess = isSuccess}); }});
}

}  // namespace tandix
