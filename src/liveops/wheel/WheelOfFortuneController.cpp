/*
 * Runs the lucky spin behind the popup: decides whether to offer it, draws a slice by weight, has
 * the backend record the free spin and grants the reward. A claim is noted in Prefs before the
 * request leaves, and the answer is matched against that note, so a spin whose answer was lost can
 * still be paid. The popup reports its progress through callbacks, which are passed on as this
 * controller's events. One claim is tracked at a time, in _claimingSlice and
 * _onClaimWheelOfFortune.
 */
#include "liveops/wheel/WheelOfFortuneController.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "economy/rewards/RewardController.h"
#include "liveops/wheel/WheelOfFortunePopup.h"
#include "liveops/wheel/WheelOfFortunePopupArgs.h"
#include "platform/runtime/Random.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/RewardRecords.h"
#include "player/network/wire/UserEnums.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {
namespace {

// The weight is the number of entries the slice gets in the draw list, so its chance is that
// number over the sum.
struct Slice {
    WheelOfFortuneReward reward;
    int weight;
};

const Slice& SliceAt(int slice) {
    using enum PowerUpTypes;
    // The weights add up to 100, so they read as percentages: the 1000 slice comes up once in a
    // hundred draws, the 50 slice twenty times. The order is the order on the wheel, since the
    // popup paints slice k from entry k.
    static const Slice slices[WheelOfFortuneController::SliceCount] = {
        {{0, 0, PowerUpDTO{Hint, 2}}, 15},       {{0, 30, std::nullopt}, 15},
        {{0, 0, PowerUpDTO{ExtraTime, 1}}, 15},  {{1000, 0, std::nullopt}, 1},
        {{0, 0, PowerUpDTO{Magnet, 1}}, 15},     {{50, 0, std::nullopt}, 20},
        {{0, 0, PowerUpDTO{FreezeTime, 2}}, 15}, {{100, 0, std::nullopt}, 4},
    };
    // Slices count from 1 and there is no range check here; callers with an outside number go
    // through IsSlice first.
    return slices[slice - 1];
}

bool IsSlice(int slice) {
    return slice >= 1 && slice <= WheelOfFortuneController::SliceCount;
}

}  // namespace

void WheelOfFortuneController::OnStart() {
    Popups().SetFeatureTemplate("WheelOfFortunePopup", MakePopupTemplate<WheelOfFortunePopup>());
    _weightedList.clear();
    // Slice 1 fills places 0 to 14, slice 2 places 15 to 29 and slice 3 places 30 to 44, so slice
    // 4, of weight 1, holds place 45 alone.
    for (int slice = 1; slice <= SliceCount; ++slice) {
        for (int i = 0; i < SliceAt(slice).weight; ++i) _weightedList.push_back(slice);
    }
}

bool WheelOfFortuneController::ShouldShowWheelOfFortunePopupAutomatic() const {
    const ControllerManager& controllers = Controllers();
    if (!controllers.NetworkController->IsNetworkConnected()) return false;
    const UserController& user = *controllers.UserController;
    // The first session doesn't get the popup unasked.
    if (user.GetSessionCount() <= 1) return false;
    if (user.GetUserLevel() < controllers.ConfigController->LuckySpinMinLevel) return false;
    return controllers.TimeController->CheckCurrentDayFutureFromGivenUTCTimestamp(
        user.GetWheelOfFortuneLastClaimTimestamp());
}

void WheelOfFortuneController::ShowWheelOfFortunePopup() {
    WheelOfFortunePopupArgs args;
    args.OnClaimWheelOfFortuneRewardStart = {this, [this](const WheelOfFortuneReward& reward) {
                                                 // The flag is set before the event is raised, here
                                                 // and below, so a listener that asks
                                                 // IsRewardOnItsWay already gets the new answer.
                                                 _isRewardOnItsWay = false;
                                                 OnWheelOfFortuneRewardClaimStart.Raise(reward);
                                             }};
    args.OnClaimWheelOfFortuneRewardSuccess = {this, [this](const WheelOfFortuneReward& reward) {
                                                   _isRewardOnItsWay = true;
                                                   OnWheelOfFortuneRewardClaimSuccess.Raise(reward);
                                               }};
    args.OnPopupOpen = {this, [this] {
                            // Opening resets the flag, in case an earlier popup was closed between
                            // a claim's start and its success.
                            _isRewardOnItsWay = true;
                            OnWheelOfFortunePopupOpen.Raise();
                        }};
    args.OnPopupClose = {this, [this] { OnWheelOfFortunePopupClose.Raise(); }};
    Popups().ShowWheelOfFortunePopup(std::move(args));
}

int WheelOfFortuneController::GetRandomWheelOfFortuneRewardIndex() const {
    // Before OnStart has filled the list there is nothing to draw from; slice 1 is a valid answer.
    if (_weightedList.empty()) return 1;
    return _weightedList[Random::Range(0, static_cast<int>(_weightedList.size()))];
}

WheelOfFortuneReward WheelOfFortuneController::GetAppropriateWheelOfFortuneReward(int slice) const {
    return IsSlice(slice) ? SliceAt(slice).reward : WheelOfFortuneReward{};
}

int WheelOfFortuneController::GetWeight(int slice) const {
    return IsSlice(slice) ? SliceAt(slice).weight : 0;
}

namespace {

/// Server UTC seconds at which a claim left unanswered, and its slice. They outlive a game killed in the meantime and a
/// time-out; a usable answer of any kind removes them.
constexpr const char* ClaimInFlightKey = "WheelOfFortuneClaimInFlight";
constexpr const char* SliceInFlightKey = "WheelOfFortuneClaimInFlightSlice";

}  // namespace

void WheelOfFortuneController::ClaimWheelOfFortune(int slice, ClaimCallback onClaimWheelOfFortune) {
    // A second call before the answer replaces both the slice and the callback of the first.
    _claimingSlice = slice;
    _onClaimWheelOfFortune = std::move(onClaimWheelOfFortune);
    // The first unanswered claim is the one the backend may have recorded.
    if (!Prefs::HasKey(ClaimInFlightKey)) {
        Prefs::SetInt(ClaimInFlightKey, Controllers().TimeController->GetServerUTCTimestamp());
        Prefs::SetInt(SliceInFlightKey, slice);
        // Flushed before the request goes out, so the note is on the device even if the game is
        // killed while waiting.
        Prefs::Flush();
    }
    Controllers().NetworkController->ClaimWheelOfFortuneRequest(
        {this, &WheelOfFortuneController::OnClaimWheelOfFortuneRequestFinished});
}

void WheelOfFortuneController::ClaimWheelOfFortuneReward(const WheelOfFortuneReward& reward) {
    Controllers().RewardController->ClaimWheelOfFortuneReward(reward);
}

void WheelOfFortuneController::OnClaimWheelOfFortuneRequestFinished(const ClaimWheelOfFortuneResponseDTO& response) {
    const ReturnCodes code = response.serverReturnCode;
    const ControllerManager& controllers = Controllers();
    SupportLogController& support = *controllers.SupportLogController;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnClaimWheelOfFortuneRequestFinished Code -> {}", static_cast<int>(code)));
    support.Log(fmt::format("OnClaimWheelOfFortuneRequestFinished. Return Code: {}", ToString(code)),
                "WheelOfFortuneController");
    // Copied so that a claim started from inside the callback can replace the member without
    // touching the one being called.
    const ClaimCallback callback = _onClaimWheelOfFortune;
    UserController& user = *controllers.UserController;
    // A spin recorded by the backend after one left here, and never recorded here, is that one: the game was gone
    // before its answer came. It pays the slice it was spun to. Any other "already claimed" pays nothing.
    const bool isUnheardClaim = code == ReturnCodes::AlreadyClaimed && Prefs::HasKey(ClaimInFlightKey) &&
                                response.wheelOfFortuneLastClaimTimestamp >= Prefs::GetInt(ClaimInFlightKey) &&
                                response.wheelOfFortuneLastClaimTimestamp > user.GetWheelOfFortuneLastClaimTimestamp();
    // Say slice 4 was noted at 1000, the backend recorded it at 1002 and the answer was lost. A
    // new spin to slice 6 is told "already claimed" at 1002, so slice 4 is paid. The slice must be
    // read before the keys are deleted below.
    if (isUnheardClaim) _claimingSlice = Prefs::GetInt(SliceInFlightKey, _claimingSlice);
    // With no usable answer the backend may still have counted it, so it stays noted for the spin made again.
    if (code >= ReturnCodes::OK) {
        Prefs::DeleteKey(ClaimInFlightKey);
        Prefs::DeleteKey(SliceInFlightKey);
    }
    if (code == ReturnCodes::OK || code == ReturnCodes::AlreadyClaimed) {
        // "Already claimed" counts as today's claim too, which keeps the automatic popup from
        // returning today. It has to come after the comparison above, which needs the old
        // timestamp.
        user.SetWheelOfFortuneLastClaimTimestamp(controllers.TimeController->GetServerUTCTimestamp());
    }
    if (code != ReturnCodes::OK && !isUnheardClaim) {
        if (callback) callback(code, response);
        return;
    }
    const WheelOfFortuneReward reward = GetAppropriateWheelOfFortuneReward(_claimingSlice);
    ClaimWheelOfFortuneReward(reward);
    // The reward is granted first, so it doesn't depend on the popup still being there. A
    // recovered claim is reported as OK, and the popup then spins to GetClaimedSlice.
    if (callback) callback(ReturnCodes::OK, response);
    support.Log(fmt::format("Wheel Of Fortune Claimed. Gold: {}", reward.GoldRewardAmount), "WheelOfFortuneController");
    support.Log(fmt::format("Wheel Of Fortune Claimed. Infinite Life Minutes: {}", reward.InfiniteLifeRewardMinutes),
                "WheelOfFortuneController");
    if (reward.PowerUpReward && reward.PowerUpReward->powerUpAmount > 0) {
        support.Log(fmt::format("Wheel Of Fortune Claimed. Power Up Type: {} - Power Up Amount: {}",
                                ToString(reward.PowerUpReward->powerUpType), reward.PowerUpReward->powerUpAmount),
                    "WheelOfFortuneController");
    }
}

}  // namespace tandix
