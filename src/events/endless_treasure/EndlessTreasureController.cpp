/*
 * Runs the reward chain against the backend and pays out free and chest steps. Answers to fetches
 * and claims meet in StoreChain, which updates the player's record, settles a claim left open,
 * drops counted purchases and raises the update event. Bought steps and the claim under way are
 * also kept in Prefs, from which OnStart restores them. A claim must be noted there before it is
 * sent, and a bought step stays owed until the chain passes it or the backend refuses it as the
 * next step.
 */
#include "events/endless_treasure/EndlessTreasureController.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardController.h"
#include "events/endless_treasure/EndlessTreasurePopup.h"
#include "events/endless_treasure/EndlessTreasurePopupArgs.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/EndlessTreasureSteps.h"
#include "player/network/wire/ProductCatalogue.h"
#include "player/network/wire/RewardRecords.h"
#include "player/network/wire/UserEnums.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {
namespace {

namespace steps = endless_treasure;

// The set yields its values in ascending order, so 9 and 2 become "2,9". No steps give an empty
// text, which SplitSteps reads back as an empty set.
std::string JoinSteps(const std::set<int>& values) {
    std::string text;
    for (const int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

/// Reads what `JoinSteps` wrote, keeping only paid steps.
std::set<int> SplitSteps(std::string_view text) {
    std::set<int> values;
    while (!text.empty()) {
        // Without a further comma, find returns npos and the minimum takes the whole rest as the
        // last part.
        const std::size_t comma = std::min(text.find(','), text.size());
        int value = 0;
        const std::string_view part = text.substr(0, comma);
        // A part that is no number, or names a step that is not sold, is skipped without giving up
        // the rest of the list.
        if (std::from_chars(part.data(), part.data() + part.size(), value).ec == std::errc{} &&
            steps::IsPaidStep(value)) {
            values.insert(value);
        }
        // The comma goes with its part, and the minimum keeps the cut inside the text. For "2,9"
        // the first pass removes two characters; the second would remove two as well, but only one
        // is left.
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return values;
}

// Answers with these codes are trusted to carry the chain's current state, refusals included, so
// the record is updated from them. Any other code leaves it as it was.
bool IsChainAnswer(ReturnCodes code) {
    using enum ReturnCodes;
    return code == OK || code == InvalidEndlessTreasureRewardIndex || code == AlreadyFinishedEndlessTreasure ||
           code == AlreadyClaimedEndlessTreasureReward;
}

}  // namespace

EndlessTreasureController::EndlessTreasureController() {
    using enum PowerUpTypes;
    // Gold, minutes of infinite lives, boosters.
    const EndlessTreasureReward table[] = {
        {0, 0, {{Hint, 1}}},
        {25, 0, {}},
        {40, 0, {{Hint, 1}, {FreezeTime, 1}}},
        {300, 240, {{Hint, 3}, {FreezeTime, 3}}},
        {25, 0, {{Magnet, 1}, {ExtraTime, 1}}},
        {0, 0, {{Hint, 1}, {FreezeTime, 1}, {Magnet, 1}, {ExtraTime, 1}}},
        {700, 0, {{Hint, 2}, {FreezeTime, 2}}},
        {50, 480, {{Magnet, 5}, {ExtraTime, 5}}},
        {0, 0, {{Hint, 5}, {FreezeTime, 5}}},
        {800, 0, {{Hint, 5}, {FreezeTime, 5}, {Magnet, 5}}},
        {0, 0, {{Hint, 2}, {FreezeTime, 2}, {ExtraTime, 5}}},
        {200, 0, {{Magnet, 3}, {ExtraTime, 3}}},
        {500, 720, {{Magnet, 5}, {ExtraTime, 5}}},
        {750, 0, {{Hint, 5}, {FreezeTime, 5}}},
        {200, 0, {{FreezeTime, 5}, {Magnet, 5}, {ExtraTime, 5}}},
        {1000, 0, {{Hint, 10}, {FreezeTime, 10}, {Magnet, 10}}},
        {1500, 0, {{Hint, 15}}},
        {0, 0, {{FreezeTime, 20}, {Magnet, 20}, {ExtraTime, 20}}},
        {2000, 2880, {{Hint, 30}, {FreezeTime, 30}}},
        {1000, 0, {{Magnet, 30}, {ExtraTime, 20}}},
        {1000, 0, {{Hint, 10}, {FreezeTime, 10}, {Magnet, 10}, {ExtraTime, 10}}},
        {4000, 0, {{Magnet, 40}, {ExtraTime, 40}}},
        {2000, 0, {{Hint, 40}, {FreezeTime, 40}}},
        {2000, 0, {{Hint, 30}, {FreezeTime, 30}, {Magnet, 10}, {ExtraTime, 10}}},
    };
    // Steps count from 1 while the table counts from 0: table[0] becomes step 1 and table[23] step
    // 24. A row's position is its step number, so inserting one moves all later rewards, and the
    // map's size sets the chain's length.
    for (int step = 1; step <= std::ssize(table); ++step) _rewards[step] = table[step - 1];
    ChestSpriteHolders = {
        {3, Icon::ChestOpen, Icon::Chest},
        {8, Icon::ChestSkyBlueOpen, Icon::ChestSkyBlue},
        {14, Icon::ChestPurpleOpen, Icon::ChestPurple},
        {20, Icon::ChestRedOpen, Icon::ChestRed},
    };
}

void EndlessTreasureController::OnStart() {
    Popups().SetFeatureTemplate("EndlessTreasurePopup", MakePopupTemplate<EndlessTreasurePopup>());
    _onGetEndlessTreasureEvent = {};
    _onClaimEndlessTreasure = {};
    _isEndlessTreasureFinishActionInvoked = false;
    _claimEndlessTreasureReward = {};
    _chestOpenSprites.clear();
    _chestCloseSprites.clear();
    // The getters read these maps and not the public list, so a change to ChestSpriteHolders after
    // the start has no effect. If two holders name the same step, the later one wins.
    for (const EndlessTreasureChestSpriteHolder& holder : ChestSpriteHolders) {
        _chestOpenSprites[holder.EndlessTreasureRewardIndex] = holder.EndlessTreasureChestOpenSprite;
        _chestCloseSprites[holder.EndlessTreasureRewardIndex] = holder.EndlessTreasureChestCloseSprite;
    }

    _paidSteps = SplitSteps(Prefs::GetString(PaidStepsKey));
    // A step other than 0 is a claim that was sent without a usable answer; it makes the next
    // request fetch the chain even while the window still runs.
    _unsettledClaimIndex = Prefs::GetInt(ClaimingStepKey);
    _unsettledClaimWindow = Prefs::GetInt(ClaimingWindowKey);
    Controllers().PurchaseController->OnPurchaseItemSucceed.Add(this,
                                                                &EndlessTreasureController::OnPurchaseItemSucceed);
}

// Queries

EndlessTreasureReward EndlessTreasureController::GetAppropriateEndlessTreasureReward(int rewardIndex) const {
    const auto found = _rewards.find(rewardIndex);
    return found == _rewards.end() ? EndlessTreasureReward{} : found->second;
}

bool EndlessTreasureController::IsInAppEndlessTreasureReward(int rewardIndex) const {
    return steps::IsPaidStep(rewardIndex);
}

bool EndlessTreasureController::IsChestEndlessTreasureReward(int rewardIndex) const {
    return steps::IsChestStep(rewardIndex);
}

ProductTypes EndlessTreasureController::GetAppropriateProductTypeFromEndlessTreasureRewardIndex(int rewardIndex) const {
    return steps::ProductOfStep(rewardIndex);
}

std::string EndlessTreasureController::GetAppropriateEndlessTreasurePrice(int rewardIndex) const {
    if (!IsInAppEndlessTreasureReward(rewardIndex)) return "Free";
    const StoreProduct* product =
        FindStoreProduct(GetAppropriateProductTypeFromEndlessTreasureRewardIndex(rewardIndex));
    // A paid step whose product is not in the catalogue also gets an empty price.
    return product ? Controllers().PurchaseController->GetProductPriceString(product->GetAppropriateProductId()) : "";
}

std::string EndlessTreasureController::GetAppropriateEndlessTreasureChestOpenSprite(
    int endlessTreasureRewardIndex) const {
    // The fallback is the entry with the lowest step: with images at 3, 8, 14 and 20, step 5 gets
    // the one of step 3.
    const auto found = _chestOpenSprites.find(endlessTreasureRewardIndex);
    if (found != _chestOpenSprites.end()) return found->second;
    return _chestOpenSprites.empty() ? "" : _chestOpenSprites.begin()->second;
}

std::string EndlessTreasureController::GetAppropriateEndlessTreasureChestCloseSprite(
    int endlessTreasureRewardIndex) const {
    const auto found = _chestCloseSprites.find(endlessTreasureRewardIndex);
    if (found != _chestCloseSprites.end()) return found->second;
    return _chestCloseSprites.empty() ? "" : _chestCloseSprites.begin()->second;
}

bool EndlessTreasureController::IsEndlessTreasureUnlocked() const {
    const int minLevel = Controllers().ConfigController->EndlessTreasureMinLevel;
    // A configured level below 1 keeps the feature locked for everyone. With 10, level 9 is locked
    // and level 10 is not.
    return minLevel >= 1 && UserLevel() >= minLevel;
}

bool EndlessTreasureController::IsEndlessTreasureAvailable() const {
    return Player().GetSessionCount() != 1 && IsEndlessTreasureUnlocked() && !IsEndlessTreasureAllRewardsClaimed() &&
           GetRemainingTimestampToEndlessTreasureFinish() >= 1;
}

bool EndlessTreasureController::IsEndlessTreasureAllRewardsClaimed() const {
    // With 24 steps, a last claimed index of 24 means that nothing is left.
    return Player().GetEndlessTreasureLastClaimRewardIndex() >= GetEndlessTreasureTotalRewardCount();
}

// The time compared is written only by ShowEndlessTreasurePopupAutomatic, so opening the popup
// from the menu does not use up the automatic showing.
bool EndlessTreasureController::ShouldShowEndlessTreasurePopupAutomatic() const {
    return IsEndlessTreasureAvailable() &&
           Controllers().TimeController->CheckCurrentDayFutureFromGivenUTCTimestamp(Prefs::GetInt(LastShowPopupKey));
}

int EndlessTreasureController::GetRemainingTimestampToEndlessTreasureFinish() const {
    // The subtraction saturates so that extreme timestamps cannot overflow. An end at 1000 leaves
    // 60 at server time 940, and at 1010 the difference of -10 becomes 0.
    return std::max(0, SaturatingSubtract(Player().GetEndlessTreasureEndTimestamp(), ServerNow()));
}

bool EndlessTreasureController::IsEndlessTreasureFinished() {
    if (GetRemainingTimestampToEndlessTreasureFinish() >= 1) {
        // Time remains, so the finish event is armed again for the end of this window.
        _isEndlessTreasureFinishActionInvoked = false;
        return false;
    }
    // The flag is set before the event is raised, so a handler that asks again gets true without
    // raising the event a second time.
    if (!std::exchange(_isEndlessTreasureFinishActionInvoked, true)) OnEndlessTreasureEventFinish.Raise();
    return true;
}

int EndlessTreasureController::GetEndlessTreasureClaimRewardIndex() const {
    return Player().GetEndlessTreasureLastClaimRewardIndex() + 1;
}

// The window

void EndlessTreasureController::RequestEndlessTreasureEventIfNecessary() {
    if (Player().Token.empty() || !IsEndlessTreasureUnlocked()) return;
    // A claim cut short by the end of the last run is settled by the backend's view of the chain.
    if (GetRemainingTimestampToEndlessTreasureFinish() == 0 || _unsettledClaimIndex != 0) {
        GetEndlessTreasureEvent();
    } else {
        // The record is current on this path, so a bought step can be claimed at once. On the
        // other path the same attempt follows the fetch.
        ClaimOwedPaidRewardIfAny();
    }
}

void EndlessTreasureController::GetEndlessTreasureEvent(FetchCallback onGetEndlessTreasureEvent) {
    // One callback is held at a time; a call without one clears the one before.
    _onGetEndlessTreasureEvent = std::move(onGetEndlessTreasureEvent);
    Controllers().NetworkController->GetEndlessTreasureEventRequest(
        {this, &EndlessTreasureController::OnGetEndlessTreasureEventRequestFinished});
}

void EndlessTreasureController::OnGetEndlessTreasureEventRequestFinished(
    const GetEndlessTreasureEventResponseDTO& response) {
    const ReturnCodes code = response.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnGetEndlessTreasureEventRequestFinished Code -> {}", static_cast<int>(code)));
    // The call goes through a copy, so a callback that starts another fetch can replace the member
    // while it runs.
    const FetchCallback callback = _onGetEndlessTreasureEvent;
    if (code != ReturnCodes::OK) {
        // A failed fetch leaves the record, the owed steps and an unsettled claim untouched, to be
        // dealt with by a later answer.
        if (callback) callback(code, response);
        return;
    }
    // This comes first so that the callback and the event's handlers find the new chain in the
    // record, and so that the owed claim at the end works from the new next step.
    StoreChain(response.endlessTreasureLastClaimRewardIndex, response.endlessTreasureEndTimestamp);
    if (callback) callback(code, response);
    OnEndlessTreasureEventReceived.Raise();
    ClaimOwedPaidRewardIfAny();
}

// Claims

void EndlessTreasureController::ClaimEndlessTreasure(int endlessTreasureClaimRewardIndex,
                                                     ClaimCallback onClaimEndlessTreasure) {
    _onClaimEndlessTreasure = std::move(onClaimEndlessTreasure);
    // From here until the answer, ClaimOwedPaidRewardIfAny sends no second claim, and StoreChain
    // leaves the keys written below alone if a fetch answers in between.
    _isClaimPending = true;
    // Should the game stop before the answer, the next start asks the backend whether this claim was counted.
    Prefs::SetInt(ClaimingStepKey, endlessTreasureClaimRewardIndex);
    Prefs::SetInt(ClaimingWindowKey, Player().GetEndlessTreasureEndTimestamp());
    Prefs::Flush();
    // The requested step travels along with the callback, because the answer only names the last
    // step counted, which after a refusal can be a different one.
    Controllers().NetworkController->ClaimEndlessTreasureRewardRequest(
        endlessTreasureClaimRewardIndex,
        {this, [this, endlessTreasureClaimRewardIndex](const ClaimEndlessTreasureRewardResponseDTO& response) {
             OnClaimEndlessTreasureRequestFinished(endlessTreasureClaimRewardIndex, response);
         }});
}

// A code below OK leaves the claim open, a chain answer updates the record, and OK also grants the
// goods of a step that is not sold. Claiming step 6 and getting OK with last index 6 stores 6 and
// grants its reward if it is not a paid step.
void EndlessTreasureController::OnClaimEndlessTreasureRequestFinished(
    int claimedIndex, const ClaimEndlessTreasureRewardResponseDTO& response) {
    const ReturnCodes code = response.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnClaimEndlessTreasureRequestFinished Code -> {}", static_cast<int>(code)));
    Controllers().SupportLogController->Log(
        fmt::format("OnClaimEndlessTreasureRequestFinished. Return Code: {}", ToString(code)),
        "EndlessTreasureController");
    _isClaimPending = false;
    if (code < ReturnCodes::OK) {
        // No usable answer came, yet the backend may have counted the claim: it stays noted, and the chain's next
        // answer, to a claim made again or to the next fetch, settles it.
        _unsettledClaimIndex = claimedIndex;
        // The window is read back from the key written at sending, since a fetch may have changed
        // the record's end time since then. The record serves only if the key is gone.
        _unsettledClaimWindow = Prefs::GetInt(ClaimingWindowKey, Player().GetEndlessTreasureEndTimestamp());
    } else {
        // Any usable answer, even a refusal, says where the claim stands, so there is nothing left
        // to ask about after a restart.
        Prefs::DeleteKey(ClaimingStepKey);
        Prefs::DeleteKey(ClaimingWindowKey);
    }

    const ClaimCallback callback = _onClaimEndlessTreasure;
    // The claim the last run left unanswered was this one, and is paid below.
    if (code == ReturnCodes::OK && _unsettledClaimIndex == response.endlessTreasureLastClaimRewardIndex) {
        // This must come before StoreChain, which would otherwise find the step counted and grant
        // its goods a second time.
        _unsettledClaimIndex = 0;
    }
    if (IsChainAnswer(code)) {
        // A bought step that the backend refuses as next holds no payment there: it is owed nothing.
        if (code == ReturnCodes::InvalidEndlessTreasureRewardIndex &&
            claimedIndex == response.endlessTreasureLastClaimRewardIndex + 1) {
            // If step 9 is refused while the last counted step is 8, it was next in line and is
            // forgotten. Had the backend stood at 5, then 9 would not be 5 + 1, and the purchase
            // would stay owed.
            _paidSteps.erase(claimedIndex);
        }
        StoreChain(response.endlessTreasureLastClaimRewardIndex, response.endlessTreasureEndTimestamp);
    }
    if (code == ReturnCodes::OK) {
        // The reward follows the step that the backend reports as counted, not the step that was
        // asked for.
        const int step = response.endlessTreasureLastClaimRewardIndex;
        _claimEndlessTreasureReward = GetAppropriateEndlessTreasureReward(step);
        if (!IsInAppEndlessTreasureReward(step)) ClaimEndlessTreasureReward(_claimEndlessTreasureReward);
    }
    SaveMemory();
    Player().SaveNow();  // the goods and the answered claim go to disk together
    // The callback comes last, when the pending flag is down and everything is saved, so it can
    // start the next claim straight away.
    if (callback) callback(code, response);
}

// Serves both a claim just answered and one settled later. It grants without checking the chain,
// so the caller must know that the backend counted the step and that its goods have not been given
// yet.
void EndlessTreasureController::ClaimEndlessTreasureReward(const EndlessTreasureReward& endlessTreasureReward) {
    Controllers().RewardController->ClaimEndlessTreasureReward(endlessTreasureReward);
    SupportLogController& support = *Controllers().SupportLogController;
    support.Log(fmt::format("Endless Treasure Reward Claimed. Gold: {}", endlessTreasureReward.GoldRewardAmount),
                "EndlessTreasureController");
    for (const PowerUpDTO& powerUp : endlessTreasureReward.PowerUpRewardList) {
        support.Log(fmt::format("Endless Treasure Reward Claimed. Power Up Type: {} - Power Up Amount: {}",
                                ToString(powerUp.powerUpType), powerUp.powerUpAmount),
                    "EndlessTreasureController");
    }
}

void EndlessTreasureController::StoreChain(int lastClaimRewardIndex, int endTimestamp) {
    // An index of 30 is stored as 24 and one of -1 as 0, so the next step always lies between 1
    // and 25, where 25 means that the chain is complete.
    const int last = std::clamp(lastClaimRewardIndex, 0, GetEndlessTreasureTotalRewardCount());
    UserController& player = Player();
    player.SetEndlessTreasureLastClaimRewardIndex(last);
    player.SetEndlessTreasureEndTimestamp(endTimestamp);

    // A claim that the last run sent and never heard back from: if the backend counted it, its goods are still owed.
    if (const int step = std::exchange(_unsettledClaimIndex, 0); step != 0) {
        // Take an open claim of step 6. A chain at 6 with the same end time counted it, so its
        // goods are granted; a chain at 5 did not. A different end time means another window,
        // where reaching 6 says nothing about the old claim. Paid steps are left out because their
        // goods come with the purchase. The exchange above has already cleared the step, so it is
        // settled once.
        if (step <= last && _unsettledClaimWindow == endTimestamp && !IsInAppEndlessTreasureReward(step)) {
            Controllers().SupportLogController->Log(fmt::format("Endless Treasure Claim Settled. Step: {}", step),
                                                    "EndlessTreasureController");
            ClaimEndlessTreasureReward(GetAppropriateEndlessTreasureReward(step));
        }
        // Unless a new claim has taken the keys over.
        if (!_isClaimPending) {
            Prefs::DeleteKey(ClaimingStepKey);
            Prefs::DeleteKey(ClaimingWindowKey);
        }
        player.SaveNow();
    }
    // The steps up to the last claimed one have been counted.
    std::erase_if(_paidSteps, [last](int step) { return step <= last; });
    SaveMemory();
    // Raised after the record and the owed steps agree, because listeners such as the menu bar
    // respond by asking this controller for its state.
    OnEndlessTreasureUpdated.Raise();
}

// Paid steps

void EndlessTreasureController::OnPurchaseItemSucceed(ProductTypes productType, const PurchasableProduct&, float, bool,
                                                      const PurchaseReward&, bool) {
    // Every purchase in the game is heard here; 0 marks a product that does not belong to the
    // chain.
    const int step = steps::StepOfProduct(productType);
    if (step == 0) return;
    // The step is remembered and written out before any claim is tried, so stopping the game in
    // between leaves it owed. Hearing of the same step twice changes nothing in the set.
    _paidSteps.insert(step);
    SaveMemory();
    Controllers().SupportLogController->Log(fmt::format("Endless Treasure Step Bought. Step: {}", step),
                                            "EndlessTreasureController");
    // An open popup claims the step it offers itself, to show what was bought.
    if (!_isPopupShowing) ClaimOwedPaidRewardIfAny();
}

void EndlessTreasureController::ClaimOwedPaidRewardIfAny() {
    // Only the next step in the chain is considered; a bought step further on waits until the ones
    // before it are claimed.
    const int step = GetEndlessTreasureClaimRewardIndex();
    // If any condition fails, the step simply stays in the set, and a later fetch, window request
    // or chain purchase tries again.
    if (_isClaimPending || !IsEndlessTreasurePaidRewardOwed(step) ||
        GetRemainingTimestampToEndlessTreasureFinish() < 1 || Player().Token.empty() ||
        !Controllers().NetworkController->IsNetworkConnected()) {
        return;
    }
    // No callback is needed, as no screen waits for this claim: the result reaches the rest of the
    // game through the record and the update event.
    ClaimEndlessTreasure(step, {});
}

// Rewrites the whole list of owed steps. The flush also writes out other pending changes to Prefs,
// such as the claim keys removed just before.
void EndlessTreasureController::SaveMemory() {
    Prefs::SetString(PaidStepsKey, JoinSteps(_paidSteps));
    Prefs::Flush();
}

// The popup

void EndlessTreasureController::ShowEndlessTreasurePopup(int claimRewardIndex) {
    // The popup reports to this controller through the arguments, and the controller raises its
    // own events in turn, so listeners like the menu bar need no link to the popup.
    auto args = std::make_shared<EndlessTreasurePopupArgs>();
    args->EndlessTreasureClaimRewardIndex = claimRewardIndex;
    args->OnClaimEndlessTreasureStart = {this, &EndlessTreasureController::OnEndlessTreasureClaimStartCallback};
    args->OnClaimEndlessTreasureSuccess = {this, &EndlessTreasureController::OnEndlessTreasureClaimSuccessCallback};
    args->OnPurchaseEndlessTreasureStart = {this, &EndlessTreasureController::OnEndlessTreasurePurchaseStartCallback};
    args->OnPurchaseEndlessTreasureSuccess = {this,
                                              &EndlessTreasureController::OnEndlessTreasurePurchaseSuccessCallback};
    args->OnClaimOrPurchaseFail = {this, [this] { OnEndlessTreasureClaimFail.Raise(); }};
    args->OnPopupOpen = {this, &EndlessTreasureController::OnEndlessTreasurePopupOpenCallback};
    args->OnPopupClose = {this, &EndlessTreasureController::OnEndlessTreasurePopupCloseCallback};
    Popups().ShowEndlessTreasurePopup(std::move(args));
}

void EndlessTreasureController::ShowEndlessTreasurePopupAutomatic() {
    const int last = Player().GetEndlessTreasureLastClaimRewardIndex();
    // The server's time is stored, not the device's; ShouldShowEndlessTreasurePopupAutomatic
    // checks it to decide whether a new day has come.
    Prefs::SetInt(LastShowPopupKey, ServerNow());
    ShowEndlessTreasurePopup(last + 1);
}

// Only passes the news on; no goods are granted here.
void EndlessTreasureController::OnEndlessTreasureClaimSuccessCallback(const EndlessTreasureReward& reward) {
    OnEndlessTreasureClaimSuccess.Raise(reward);
}

void EndlessTreasureController::OnEndlessTreasurePurchaseSuccessCallback(const EndlessTreasureReward& reward) {
    OnEndlessTreasurePurchaseSuccess.Raise(reward);
}

void EndlessTreasureController::OnEndlessTreasurePopupOpenCallback() {
    // Set before the event is raised; from now on a purchase is remembered but its claim is left
    // to the popup.
    _isPopupShowing = true;
    OnEndlessTreasurePopupOpen.Raise();
}

void EndlessTreasureController::OnEndlessTreasurePopupCloseCallback() {
    // With the flag down, a purchase confirmed after the popup has closed is claimed by the
    // controller itself. Closing does not start a claim for steps already owed.
    _isPopupShowing = false;
    OnEndlessTreasurePopupClose.Raise();
}

}  // namespace tandix
