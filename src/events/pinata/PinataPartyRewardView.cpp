#include "events/pinata/PinataPartyRewardView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/audio/VibrationController.h"
#include "core/events/EventManager.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/pinata/PinataPopupArgs.h"
#include "liveops/common/GameReward.h"
#include "liveops/common/RewardView.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

/// Seconds of the pinata bursting before its rewards come in.
constexpr float BreakShownFor = 1.4f;
/// After the dialog comes in, the prizes fly out to their places: seconds of waiting, of flight, and canvas units of
/// the jump's height.
constexpr float FlightDelay = 0.7f;
constexpr float FlightSeconds = 0.3f;
constexpr float FlightHeight = 250;

/// What a break paid, for the support log: "Gold=100 | Magnet=1 InProgress" after the prefix.
std::string RewardsLog(const std::string& prefix, const std::vector<PinataReward>& rewards, LiveOpsStates state) {
    if (rewards.empty()) return "No rewards";
    std::string log = prefix;
    for (size_t i = 0; i < rewards.size(); ++i)
        log += fmt::format("{}{}={}", i == 0 ? "" : " | ", ToString(rewards[i].Type), rewards[i].Amount);
    return log + " " + std::string(PinataStateName(state));
}

}  // namespace

void PinataPartyRewardView::BuildLayout() {
    Add(Dimmer().Bind(_dimmer));
    Add(Dialog("Pinata Broken!",
               {Label(Theme::Strong).Bind(_count),
                Stack({Confetti(), Rays(700), Grid(2).Gap(30).Bind(_grid)}).MinSize(700, 360),
                Button("Claim").Named("claim").Shine().OnTap(this, &PinataPartyRewardView::ClaimReward)})
            .Ribbon(Theme::Pink)
            .Bind(_dialog));
}

void PinataPartyRewardView::ArrangePopup() {
    const auto& data = Args<PinataRewardViewData>();
    _rewardIndex = data.PinataParty ? data.PinataParty->GetCurrentRewardIndex() : 0;
    // How far along the party this break takes the player; the break has not been counted yet.
    const int pinatas = data.PinataParty ? data.PinataParty->GetPinataCount() : 0;
    const int broken = std::min(_rewardIndex + std::max(data.RewardCount, 1), pinatas);
    _count->SetVisible(pinatas > 0);
    _count->SetText(broken >= pinatas ? std::string("Every pinata is broken!")
                                      : fmt::format("{} of {} pinatas broken", broken, pinatas));
    // The pinata bursts first; the rewards come in over it a moment later.
    _dimmer->SetAlpha(0);
    _dimmer->TweenAlpha(1, 0.4f).Delay(BreakShownFor - 0.3f).Unscaled();
    _dialog->SetScale(0);
    _dialog->GetNode().TweenScale(1, 0.35f).Delay(BreakShownFor).Ease(Ease::OutBack).Unscaled();
    const float size =
        std::lerp(1.5f, 0.8f, std::clamp((static_cast<float>(data.GameRewards.size()) - 1) / 7, 0.0f, 1.0f));
    std::vector<Handle<Widget>> views;
    for (const PinataReward& reward : data.GameRewards) {
        auto* view = static_cast<RewardView*>(_grid->Add(View<RewardView>(RewardViewConfig::Default(), 150 * size)));
        view->Initialize(reward.Amount, static_cast<RewardType>(reward.Type));
        view->SetScale(0);
        views.emplace_back(view);
        if (reward.Type == PinataRewardType::Gold) _totalGold += reward.Amount;
        reward.GiveReward("pinata party");
    }
    // The prizes burst out of the middle together, each jumping to its place in the grid.
    Run([](PinataPartyRewardView* self, std::vector<Handle<Widget>> views) -> Task {
        co_await RealSeconds(BreakShownFor + FlightDelay);
        const Vec2 middle = self->_grid->CanvasPosition();
        for (const Handle<Widget>& view : views) {
            if (!view) continue;
            view->SetOffset(view->OffsetTo(middle));
            view->SetScale(0.2f);
            view->GetNode().TweenLocalJump(Vec3(0), FlightHeight, 1, FlightSeconds).Ease(Ease::OutBack).Unscaled();
            view->GetNode().TweenScale(1, FlightSeconds).Ease(Ease::InOutSine).Unscaled();
        }
    }(this, std::move(views)));
    Show();  // outside the queue nobody else shows it
    GenerateLog(
        RewardsLog(fmt::format("isAuto: {} Reward Count :{} Pinata Reward Shown Reward Index : {} => ",
                               data.State == LiveOpsStates::Reward ? "True" : "False", data.RewardCount, _rewardIndex),
                   data.GameRewards, data.State));
    if (ControllerManager::Instance()) {
        const bool isAuto = data.State == LiveOpsStates::Reward;
        Controllers().AnalyticsController->PinataPartyRewardClaimed(isAuto ? data.RewardCount : _rewardIndex, isAuto);
    }
    Run([](PinataPartyRewardView* self, float wait) -> Task {
        co_await RealSeconds(wait);
        self->_canClaim = true;
    }(this, BreakShownFor + FlightDelay + 0.05f * static_cast<float>(data.GameRewards.size())));
}

void PinataPartyRewardView::ClaimReward() {
    if (!_canClaim || std::exchange(_isClaimed, true)) return;
    const auto& data = Args<PinataRewardViewData>();
    const bool flyGold = _totalGold > 0 && (data.State == LiveOpsStates::Reward ||
                                            (data.PinataParty && data.PinataParty->IsFinalPinataRewardIndex()));
    PlayClickButtonAudio();
    data.OnCompleted();
    if (flyGold && ControllerManager::Instance()) {
        EventManager::DoFireGoldTextEvent(std::max(0, Controllers().UserController->GetGold() - _totalGold));
        EventManager::DoFireGoldAnimationEvent(_totalGold);
    }
    GenerateLog(
        RewardsLog(fmt::format(" Pinata Reward Claim Index : {} => ", _rewardIndex), data.GameRewards, data.State));
    if (ControllerManager::Instance() && Controllers().VibrationController)
        Controllers().VibrationController->Haptic(HapticType::MediumImpact);
    PlayClickButtonAudio();
    Hide({}, true);
}

}  // namespace tandix
