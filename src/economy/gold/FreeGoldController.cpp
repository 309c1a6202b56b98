#include "economy/gold/FreeGoldController.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "platform/runtime/Saturating.h"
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

void FreeGoldController::ClaimFreeGold() {
    if (!IsFreeGoldClaimable()) return OnFreeGoldClaimed.Raise(false);
    Controllers().NetworkController->ClaimFreeGoldRequest({this, &FreeGoldController::OnClaimAnswer});
}

void FreeGoldController::OnClaimAnswer(const ClaimFreeGoldResponseDTO& answer) {
    const std::string code = ToString(answer.serverReturnCode);
    _logController.Log(fmt::format("Complete Code -> {} - Next Claim Timestamp: {} - Remaining Claim Timestamp: {}",
                                   code, answer.freeGoldNextClaimTimestamp, answer.freeGoldRemainingClaimTimestamp));
    LogToSupport("Free Gold Claimed. Return Code: " + code);

    UserController& player = *Controllers().UserController;
    const TimeController& time = *Controllers().TimeController;
    if (answer.IsOk()) {
        player.SetFreeGoldNextClaimTimestamp(time.AddMinutesToCurrentTimestamp(IntervalMinutes));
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
