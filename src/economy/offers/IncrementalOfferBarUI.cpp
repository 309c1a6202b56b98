/*
 * Runs the menu button of the offer ladder: it shows the current step's picture, opens that step's
 * popup and collects a purchase into the counters. OnStart reads the step once and the tap keeps
 * using that copy, while a purchase brings its own step with the event.
 */
#include "economy/offers/IncrementalOfferBarUI.h"

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "economy/offers/IncrementalOfferController.h"

namespace tandix {
namespace {

IncrementalOfferController& Ladder() {
    return *Controllers().IncrementalOfferController;
}

}  // namespace

IncrementalOfferBarUI::IncrementalOfferBarUI() : OfferBar(Icon::BundleBag, "Offer", Theme::Blue) {}

void IncrementalOfferBarUI::OnCreate() {
    OfferBar::OnCreate();
    SetWidgetName("incremental-offer");
    SetOnTap({this, &IncrementalOfferBarUI::OnIncrementalOfferButtonClicked});
    Ladder().OnIncrementalOfferPurchaseStart.Add(this, [this] { FreezeCounters(); });
    Ladder().OnIncrementalOfferPurchased.Add(this, &IncrementalOfferBarUI::OnIncrementalOfferPurchased);
}

// The menu arranges the ladder as it starts too; whichever starts first, the bar reads the arranged step.
void IncrementalOfferBarUI::OnStart() {
    Ladder().ArrangeIncrementalOfferType();
    _currentIncrementalOfferType = Ladder().GetCurrentIncrementalOfferType();
    SetPicture(Ladder().GetAppropriateIncrementalOfferSprite(_currentIncrementalOfferType));
}

void IncrementalOfferBarUI::OnIncrementalOfferPurchased(IncrementalOfferTypes step) {
    // The reward comes from the step in the event, because the controller has already recorded the
    // purchase and its current step may have moved on. Step 2 collects 250 gold and 120 minutes of
    // infinite life.
    const IncrementalOfferReward reward = Ladder().GetAppropriateIncrementalOfferReward(step);
    CollectIntoCounters(reward.GoldRewardAmount, reward.InfiniteLifeRewardMinutes);
    SetIncrementalOfferBarStatus(false);
}

void IncrementalOfferBarUI::OnIncrementalOfferButtonClicked() {
    PlayButtonClick();
    Ladder().ShowIncrementalOfferPopup(_currentIncrementalOfferType);
}

}  // namespace tandix
