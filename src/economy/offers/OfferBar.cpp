#include "economy/offers/OfferBar.h"

#include "core/ControllerManager.h"
#include "economy/purchase/PurchaseController.h"

namespace tandix {

// The offers' controllers subscribed before any menu existed, so they report a success before it is heard here.
void OfferBar::OnCreate() {
    Controllers().PurchaseController->OnPurchaseItemSucceed.Add(this, &OfferBar::ReleaseCounters);
    Controllers().PurchaseController->OnPurchaseItemFailed.Add(this, &OfferBar::ReleaseCounters);
}

}  // namespace tandix
