/*
 * Puts the season pass on the menu and keeps no state of its own: what it shows follows from
 * BattlePassController. The overrides tell the timed bar whether a season runs and how long it has
 * left, and they attach and detach the controller's events. A claim passes through those events as
 * a freeze of the counters, then a collection into them on success or a release on failure or when
 * the popup closes. A purchase report that reaches the backend, or fails to, opens the popup
 * again.
 */
#include "events/battle_pass/BattlePassBarUI.h"

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/audio/ButtonSound.h"
#include "events/battle_pass/BattlePassController.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/BattlePassDataDTO.h"
#include "player/record/UserController.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix {
namespace {

BattlePassController& Pass() {
    return *Controllers().BattlePassController;
}

}  // namespace

BattlePassBarUI::BattlePassBarUI() : TimedEventBarUI("🎫", "", Theme::Yellow) {}

void BattlePassBarUI::BuildLayout() {
    TimedEventBarUI::BuildLayout();
    SetOnTap({this, &BattlePassBarUI::OnBattlePassButtonClicked});
}

// IsBattlePassFinished is asked first and is more than a query: at the first call after the time
// runs out it raises the controller's finish event.
bool BattlePassBarUI::IsFeatureRunning() const {
    BattlePassController& pass = Pass();
    return !pass.IsBattlePassFinished() && pass.IsBattlePassAvailable();
}

int BattlePassBarUI::GetRemainingSeconds() const {
    return Pass().GetRemainingTimestampToBattlePassFinish();
}

bool BattlePassBarUI::IsFeatureFinished() {
    return Pass().IsBattlePassFinished();
}

// Each event added here needs its RemoveAll in UnsubscribeFromFeature, or the controller would go
// on calling a bar that no longer listens.
void BattlePassBarUI::SubscribeToFeature() {
    BattlePassController& pass = Pass();
    pass.OnBattlePassClaimStart.Add(this, &BattlePassBarUI::OnBattlePassClaimStart);
    pass.OnBattlePassClaimSuccess.Add(this, &BattlePassBarUI::OnBattlePassClaimSuccess);
    pass.OnBattlePassClaimFail.Add(this, &BattlePassBarUI::OnBattlePassClaimFail);
    pass.OnBattlePassPopupOpen.Add(this, &BattlePassBarUI::OnBattlePassPopupOpen);
    pass.OnBattlePassPopupClose.Add(this, &BattlePassBarUI::OnBattlePassPopupClose);
    pass.OnBattlePassPurchaseInformSuccess.Add(this, &BattlePassBarUI::OnBattlePassPurchaseInformSuccess);
    pass.OnBattlePassPurchaseInformFail.Add(this, &BattlePassBarUI::OnBattlePassPurchaseInformFail);
}

void BattlePassBarUI::UnsubscribeFromFeature() {
    // During teardown the controllers can be gone before the bar, and Pass() would then
    // dereference nothing.
    if (!ControllerManager::Instance()) return;
    BattlePassController& pass = Pass();
    pass.OnBattlePassClaimStart.RemoveAll(this);
    pass.OnBattlePassClaimSuccess.RemoveAll(this);
    pass.OnBattlePassClaimFail.RemoveAll(this);
    pass.OnBattlePassPopupOpen.RemoveAll(this);
    pass.OnBattlePassPopupClose.RemoveAll(this);
    pass.OnBattlePassPurchaseInformSuccess.RemoveAll(this);
    pass.OnBattlePassPurchaseInformFail.RemoveAll(this);
}

void BattlePassBarUI::OnBattlePassButtonClicked() {
    PlayButtonClick();
    const ControllerManager& controllers = Controllers();
    // The pass needs both a connection and a signed-in player; with either missing, the tap only
    // shows a text.
    if (controllers.NetworkController->IsNetworkConnected() && !controllers.UserController->Token.empty()) {
        return Pass().ShowBattlePassPopup(false);
    }
    controllers.InformationTextController->ShowInfoText("Please try again later!", -80, 30);
}

void BattlePassBarUI::OnBattlePassClaimStart() {
    // The counters hold still from here until the reward is collected into them or the claim is
    // given up.
    FreezeCounters();
}

void BattlePassBarUI::OnBattlePassClaimSuccess(const ItemRewards& itemRewards) {
    CollectIntoCounters(itemRewards.GoldRewardAmount, itemRewards.InfiniteLifeRewardMinutes);
    // This reads the season's own flag, not IsBattlePassPremiumPurchased, which also turns false
    // when the time runs out. A premium player keeps the bar after the last free tier, since
    // premium tiers may remain.
    const bool isPremium = Controllers().UserController->GetBattlePassData().isBattlePassPremiumPurchased;
    if (!isPremium && Pass().IsBattlePassAllFreeRewardsClaimed()) SetBattlePassBarStatus(false);
}

void BattlePassBarUI::OnBattlePassClaimFail(ReturnCodes) {
    ReleaseCounters();
}

void BattlePassBarUI::OnBattlePassPopupOpen() {
    SetPopupShowing(true);
}

// A popup that closes between a claim's start and its collection (a refused or failed claim, the back key) leaves
// the counters as the balance stands.
void BattlePassBarUI::OnBattlePassPopupClose() {
    SetPopupShowing(false);
    ReleaseCounters();
}

// Only a season shows; an answer that left none has nothing to open.
void BattlePassBarUI::OnBattlePassPurchaseInformSuccess() {
    if (Pass().IsUserJoinedBattlePass()) Pass().ShowBattlePassPopup(true);
}

// The store repeats a report that failed; the pass opens for the first failure, not again while it is still queued
// or on screen.
void BattlePassBarUI::OnBattlePassPurchaseInformFail(ReturnCodes) {
    if (Pass().IsUserJoinedBattlePass() && !Pass().IsBattlePassPopupPending()) Pass().ShowBattlePassPopup(false);
}

}  // namespace tandix
