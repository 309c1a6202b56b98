#include "liveops/daily_reward/DailyRewardController.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "economy/rewards/RewardController.h"
#include "liveops/daily_reward/DailyRewardPopup.h"
#include "liveops/daily_reward/DailyRewardPopupArgs.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/RewardRecords.h"
#include "player/network/wire/UserEnums.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

DailyReward DailyRewardController::GetAppropriateDailyReward(int dayIndex) const {
    using enum PowerUpTypes;
    static const DailyReward days[] = {
        {20, {}},
        {0, {{Hint, 1}}},
        {0, {{FreezeTime, 1}}},
        {0, {{ExtraTime, 1}}},
        {0, {{Magnet, 1}}},
        {50, {}},
        {0, {{Hint, 1}, {FreezeTime, 1}, {ExtraTime, 1}, {Magnet, 1}}},
    };
    if (dayIndex < 1 || dayIndex > std::ssize(days)) return {};
    return days[dayIndex - 1];
}

void DailyRewardController::OnStart() {
    Popups().SetFeatureTemplate("DailyRewardPopup", MakePopupTemplate<DailyRewardPopup>());
}

bool DailyRewardController::ShouldShowDailyRewardPopupAutomatic() const {
    return Controllers().TimeController->CheckCurrentDayFutureFromGivenUTCTimestamp(
        Controllers().UserController->GetDailyRewardLastClaimTimestamp());
}

int DailyRewardController::GetNextClaimDayIndex() const {
    const int last = Controllers().UserController->GetDailyRewardLastClaimDayIndex();
    return last < 0 ? 1 : last % 7 + 1;
}

void DailyRewardController::ShowDailyRewardPopupAutomatic() {
    ShowDailyRewardPopup(GetNextClaimDayIndex());
}

void DailyRewardController::ShowDailyRewardPopup(int claimDayIndex) {
    DailyRewardPopupArgs args;
    args.DailyRewardClaimDayIndex = claimDayIndex;
    args.OnClaimDailyRewardStart = {this, [this] { OnDailyRewardClaimStart.Raise(); }};
    args.OnClaimDailyRewardSuccess = {this, [this](const DailyReward& reward) {
                                          _hasClaimedInPopup = true;
                                          OnDailyRewardClaimSuccess.Raise(reward);
                                      }};
    args.OnPopupOpen = {this, [this] {
                            _hasClaimedInPopup = false;
                            OnDailyRewardPopupOpen.Raise();
                        }};
    args.OnPopupClose = {this, [this] { OnDailyRewardPopupClose.Raise(); }};
    Popups().ShowDailyRewardPopup(std::move(args));
}

namespace {

/// Server UTC seconds at which a claim left that has not been heard back from. It outlives a game killed in the
/// meantime and a time-out; a usable answer of any kind removes it.
constexpr const char* ClaimInFlightKey = "DailyRewardClaimInFlight";

}  // namespace

void DailyRewardController::ClaimDailyReward(int dailyRewardClaimDayIndex, ClaimCallback onClaimDailyReward) {
    _onClaimDailyReward = std::move(onClaimDailyReward);
    // The first unanswered claim is the one the backend may have recorded.
    if (!Prefs::HasKey(ClaimInFlightKey)) {
        Prefs::SetInt(ClaimInFlightKey, Controllers().TimeController->GetServerUTCTimestamp());
        Prefs::Flush();
    }
    Controllers().NetworkController->ClaimDailyRewardRequest(
        dailyRewardClaimDayIndex, {this, &DailyRewardController::OnClaimDailyRewardRequestFinished});
}

void DailyRewardController::OnClaimDailyRewardRequestFinished(const ClaimDailyRewardResponseDTO& response) {
    const ReturnCodes code = response.serverReturnCode;
    const ControllerManager& controllers = Controllers();
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnClaimDailyRewardRequestFinished Code -> {}", static_cast<int>(code)));
    controllers.SupportLogController->Log(
        fmt::format("OnClaimDailyRewardRequestFinished. Return Code: {}", ToString(code)), "DailyRewardController");

    const ClaimCallback callback = _onClaimDailyReward;
    UserController& user = *controllers.UserController;
    // A claim recorded by the backend after one left here, and never recorded here, is that one: the game was gone
    // before its answer came. Any other "already claimed" pays nothing.
    const bool isUnheardClaim = code == ReturnCodes::AlreadyClaimed && Prefs::HasKey(ClaimInFlightKey) &&
                                response.dailyRewardLastClaimTimestamp >= Prefs::GetInt(ClaimInFlightKey) &&
                                response.dailyRewardLastClaimTimestamp > user.GetDailyRewardLastClaimTimestamp();
    // With no usable answer the backend may still have counted it, so it stays noted for the claim made again.
    if (code >= ReturnCodes::OK) Prefs::DeleteKey(ClaimInFlightKey);
    if (code != ReturnCodes::OK && code != ReturnCodes::AlreadyClaimed) {
        if (callback) callback(code, response);
        return;
    }
    // Both answers move the record on, so the popup is not offered again today; only the first one pays.
    user.SetDailyRewardLastClaimDayIndex(response.dailyRewardLastClaimDayIndex);
    user.SetDailyRewardLastClaimTimestamp(controllers.TimeController->GetServerUTCTimestamp());
    if (code == ReturnCodes::AlreadyClaimed && !isUnheardClaim) {
        if (callback) callback(code, response);
        return;
    }
    const DailyReward reward =
        controllers.RewardController->CalculateDailyReward(response.dailyRewardLastClaimDayIndex);
    controllers.RewardController->ClaimDailyReward(reward);
    if (callback) callback(ReturnCodes::OK, response);
    controllers.SupportLogController->Log(fmt::format("Daily Reward Claimed. Gold: {}", reward.GoldRewardAmount),
                                          "DailyRewardController");
    for (const PowerUpDTO& powerUp : reward.PowerUpRewardList) {
        controllers.SupportLogController->Log(
            fmt::format("Daily Reward Claimed. Power Up Type: {} - Power Up Amount: {}", ToString(powerUp.powerUpType),
                        powerUp.powerUpAmount),
            "DailyRewardController");
    }
}

}  // namespace tandix
