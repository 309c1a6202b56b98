/*
 * Claims the free gold from the backend and pays it on the answer, even when that answer belongs
 * to a claim sent earlier. ClaimFreeGold and SettleUnheardClaim both go through SendClaim, which
 * notes the time of the claim in Prefs before the request leaves. OnClaimAnswer compares that note
 * with the backend's times to decide between paying, only moving the timer, and reporting failure.
 */
#include "economy/gold/FreeGoldController.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/RewardRecords.h"
#include "player/record/UserController.h"

namespace tandix {

namespace {

void LogToSupport(const std::string& line) {
    Controllers().SupportLogController->Log(line, "FreeGoldController");
}

}  // namespace

int FreeGoldController::GetRemainingTimestampToNextFreeGold() const {
    return std::max(0, SaturatingSubtract(Controllers().UserController->GetFreeGoldNextClaimTimestamp(),
                                          Controllers().TimeController->GetServerUTCTimestamp()));
}

namespace {

/// Server UTC seconds at which the first claim still unheard from left. It outlives a time-out and a killed game; a
/// usable answer of any kind removes it.
constexpr const char* ClaimInFlightKey = "FreeGoldClaimInFlight";

}  // namespace

void FreeGoldController::ClaimFreeGold() {
    if (!IsFreeGoldClaimable()) return OnFreeGoldClaimed.Raise(false);
    SendClaim();
}

void FreeGoldController::SettleUnheardClaim() {
    if (_isClaimUnderWay || !Prefs::HasKey(ClaimInFlightKey) || Controllers().UserController->Token.empty()) return;
    SendClaim();
}

void FreeGoldController::SendClaim() {
    // An older note keeps its time. If a repeat moved it forward, the first claim would seem to
    // have been recorded before the note and would not be paid. The flush puts it in the store
    // before the request can be lost.
    if (!Prefs::HasKey(ClaimInFlightKey)) {
        Prefs::SetInt(ClaimInFlightKey, Controllers().TimeController->GetServerUTCTimestamp());
        Prefs::Flush();
    }
    _isClaimUnderWay = true;
    Controllers().NetworkController->ClaimFreeGoldRequest({this, &FreeGoldController::OnClaimAnswer});
}

void FreeGoldController::OnClaimAnswer(const ClaimFreeGoldResponseDTO& answer) {
    _isClaimUnderWay = false;
    const std::string code = ToString(answer.serverReturnCode);
    _logController.Log(fmt::format("Complete Code -> {} - Next Claim Timestamp: {} - Remaining Claim Timestamp: {}",
                                   code, answer.freeGoldNextClaimTimestamp, answer.freeGoldRemainingClaimTimestamp));
    LogToSupport("Free Gold Claimed. Return Code: " + code);

    UserController& player = *Controllers().UserController;
    const TimeController& time = *Controllers().TimeController;
    // A claim that the backend recorded after the noted one left, and that this device never recorded, is that one:
    // its answer never came. Any other "already claimed" pays nothing.
    const int claimedAt = SaturatingSubtract(answer.freeGoldNextClaimTimestamp, IntervalMinutes * 60);
    // With 360 minutes between claims, a next claim at 22700 means one recorded at 1100. A note
    // from 1000 makes that the unheard claim; a note from 1200 does not.
    const bool isUnheardClaim = answer.serverReturnCode == ReturnCodes::AlreadyClaimed &&
                                Prefs::HasKey(ClaimInFlightKey) && claimedAt >= Prefs::GetInt(ClaimInFlightKey) &&
                                answer.freeGoldNextClaimTimestamp > player.GetFreeGoldNextClaimTimestamp();
    // Has to follow the check above, which reads the note. Codes below OK leave it for another
    // try.
    if (answer.serverReturnCode >= ReturnCodes::OK) Prefs::DeleteKey(ClaimInFlightKey);
    if (answer.IsOk() || isUnheardClaim) {
        // An unheard claim started its interval some time ago, so only the rest of it is added; a
        // fresh one gets the full interval.
        player.SetFreeGoldNextClaimTimestamp(
            isUnheardClaim ? SaturatingAdd(time.GetServerUTCTimestamp(), answer.freeGoldRemainingClaimTimestamp)
                           : time.AddMinutesToCurrentTimestamp(IntervalMinutes));
        player.AddGold(GoldAmount, "shop_free_gold");
        player.IncrementFreeCoinsClaimedCount();
        OnFreeGoldClaimed.Raise(true);
        LogToSupport(fmt::format("Free Gold Claimed. Gold: {}", GoldAmount));
    } else if (answer.serverReturnCode == ReturnCodes::AlreadyClaimed) {
        player.SetFreeGoldNextClaimTimestamp(
            SaturatingAdd(time.GetServerUTCTimestamp(), answer.freeGoldRemainingClaimTimestamp));
        OnFreeGoldClaimed.Raise(true);
    } else {
        OnFreeGoldClaimed.Raise(false);
    }
}

}  // namespace tandix
