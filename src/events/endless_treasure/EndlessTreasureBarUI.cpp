/*
 * Shows the treasure chain's remaining time in the menu and opens its popup at the next step. It
 * reads its state from the treasure controller and reacts to that controller's events: a claim or
 * purchase freezes the menu's counters, and a success, a failure or the popup's closing lets them
 * move again. While the popup is open, updates do not rearrange the bar; closing it does so
 * instead.
 */
#include "events/endless_treasure/EndlessTreasureBarUI.h"

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "events/endless_treasure/EndlessTreasureController.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

EndlessTreasureController& Treasure() {
    return *Controllers().EndlessTreasureController;
}

}  // namespace

EndlessTreasureBarUI::EndlessTreasureBarUI() : TimedEventBarUI(Icon::ChestOrange, "", Theme::Orange) {}

void EndlessTreasureBarUI::BuildLayout() {
    TimedEventBarUI::BuildLayout();
    SetWidgetName("endless-treasure");
    SetOnTap({this, &EndlessTreasureBarUI::OnEndlessTreasureButtonClicked});
}

// A bar that goes while a claim holds the counters (the window ends with the popup open) lets them go.
void EndlessTreasureBarUI::OnDisable() {
    TimedEventBarUI::OnDisable();
    ReleaseCounters();
}

// The first question is more than a query: IsEndlessTreasureFinished raises the finish event when
// it first finds the window over, and rearms it while time remains.
bool EndlessTreasureBarUI::IsFeatureRunning() const {
    EndlessTreasureController& treasure = Treasure();
    return !treasure.IsEndlessTreasureFinished() && treasure.IsEndlessTreasureAvailable();
}

int EndlessTreasureBarUI::GetRemainingSeconds() const {
    return Treasure().GetRemainingTimestampToEndlessTreasureFinish();
}

// Looks at the window alone; a fully claimed chain hides the bar through OnClaimSuccess or
// ArrangeAppropriateUI instead.
bool EndlessTreasureBarUI::IsFeatureFinished() {
    return Treasure().IsEndlessTreasureFinished();
}

std::string EndlessTreasureBarUI::FormatRemaining(int seconds) const {
    return TimeController::GetPrettyTimeTextAlternate(seconds, true);
}

void EndlessTreasureBarUI::SubscribeToFeature() {
    EndlessTreasureController& treasure = Treasure();
    treasure.OnEndlessTreasureClaimStart.Add(this, &EndlessTreasureBarUI::FreezeCounters);
    treasure.OnEndlessTreasurePurchaseStart.Add(this, &EndlessTreasureBarUI::FreezeCounters);
    treasure.OnEndlessTreasureClaimSuccess.Add(this, &EndlessTreasureBarUI::OnClaimSuccess);
    treasure.OnEndlessTreasureClaimFail.Add(this, &EndlessTreasureBarUI::ReleaseCounters);
    treasure.OnEndlessTreasurePopupOpen.Add(this, [this] { SetPopupShowing(true); });
    // Makes up for the updates skipped while the popup was open: the chain is read afresh, so a
    // bar with no step left hides now.
    treasure.OnEndlessTreasurePopupClose.Add(this, [this] {
        SetPopupShowing(false);
        ReleaseCounters();
        ArrangeAppropriateUI();
    });
    // While the chain's popup shows, the claim's answer must not lay the bar out: hiding it after the last step
    // would let the counters go before Collect. The popup's Collect, or its close, lays the bar out instead.
    treasure.OnEndlessTreasureUpdated.Add(this, [this] {
        if (!IsPopupShowing()) ArrangeAppropriateUI();
    });
}

void EndlessTreasureBarUI::UnsubscribeFromFeature() {
    // Treasure() goes through the controller manager, so once that is gone there is nothing to
    // unsubscribe from.
    if (!ControllerManager::Instance()) return;
    EndlessTreasureController& treasure = Treasure();
    treasure.OnEndlessTreasureClaimStart.RemoveAll(this);
    treasure.OnEndlessTreasurePurchaseStart.RemoveAll(this);
    treasure.OnEndlessTreasureClaimSuccess.RemoveAll(this);
    treasure.OnEndlessTreasureClaimFail.RemoveAll(this);
    treasure.OnEndlessTreasurePopupOpen.RemoveAll(this);
    treasure.OnEndlessTreasurePopupClose.RemoveAll(this);
    treasure.OnEndlessTreasureUpdated.RemoveAll(this);
}

// The goods go to the counters before the bar may hide, since disabling it releases them. Only
// gold and life minutes are handed over; boosters are not part of this step.
void EndlessTreasureBarUI::OnClaimSuccess(const EndlessTreasureReward& reward) {
    CollectIntoCounters(reward.GoldRewardAmount, reward.InfiniteLifeRewardMinutes);
    if (Treasure().IsEndlessTreasureAllRewardsClaimed()) SetBarStatus(false);
}

void EndlessTreasureBarUI::OnEndlessTreasureButtonClicked() {
    PlayButtonClick();
    // The click sounds even when another popup is active, but only one popup may be opened from
    // here at a time.
    if (Popups().IsPopupActive()) return;
    // The popup opens at the step after the last claimed one: 5 claimed opens step 6.
    Treasure().ShowEndlessTreasurePopup(Controllers().UserController->GetEndlessTreasureLastClaimRewardIndex() + 1);
}

}  // namespace tandix
