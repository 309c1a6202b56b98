#include "economy/offers/OfferBar.h"

#include "core/ControllerManager.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/lives/LifeBarUI.h"
#include "economy/purchase/PurchaseController.h"
#include "platform/runtime/Scenes.h"

namespace tandix {

// The offers' controllers subscribed before any menu existed, so they report a success before it is heard here.
void OfferBar::OnCreate() {
    Controllers().PurchaseController->OnPurchaseItemSucceed.Add(this, &OfferBar::ReleaseBars);
    Controllers().PurchaseController->OnPurchaseItemFailed.Add(this, &OfferBar::ReleaseBars);
}

void OfferBar::FreezeBars() {
    _isFreezing = true;
    if (auto* goldBar = Scenes::Root().FindInChildren<GoldBarUI>()) goldBar->SetGoldBarFreezeStatus(true);
    if (auto* lifeBar = Scenes::Root().FindInChildren<LifeBarUI>()) lifeBar->SetLifeBarFreezeStatus(true);
}

void OfferBar::CollectIntoBars(int gold, int infiniteLifeMinutes) {
    _isFreezing = false;
    if (auto* goldBar = Scenes::Root().FindInChildren<GoldBarUI>()) goldBar->CollectCoin(gold);
    if (auto* lifeBar = Scenes::Root().FindInChildren<LifeBarUI>()) lifeBar->CollectInfiniteLife(infiniteLifeMinutes);
}

void OfferBar::ReleaseBars() {
    if (_isFreezing) CollectIntoBars(0, 0);
}

}  // namespace tandix
