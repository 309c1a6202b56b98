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
#include "events/pinata/PinataViewConfigs.h"
#include "liveops/common/GameReward.h"
#include "liveops/common/RewardView.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

/// The prizes' jump from the middle to their places: seconds, and canvas units of its height at the top.
constexpr float FlightSeconds = 0.3f;
constexpr float FlightHeight = 125;
constexpr float HeaderDrop = 800;  // canvas units above its rest that the header comes down from
constexpr float PrizeUnits = 150;  // a prize's picture at scale 1

/// What a break paid, for the support log: "Gold=100 | Magnet=1 InProgress" after the prefix.
std::string RewardsLog(const std::string& prefix, const std::vector<GameReward>& rewards, LiveOpsStates state) {
    if (rewards.empty()) return "No rewards";
    std::string log = prefix;
    for (size_t i = 0; i < rewards.size(); ++i)
        log += fmt::format("{}{}={}", i == 0 ? "" : " | ", ToString(rewards[i].RewardType), rewards[i].Amount);
    return log + " " + std::string(PinataStateName(state));
}

float Between(Vec2 fewestAndMost, float share) {
    return std::lerp(fewestAndMost.x, fewestAndMost.y, std::clamp(share, 0.0f, 1.0f));
}

}  // namespace

void PinataPartyRewardView::BuildLayout() {
    Add(Dimmer().Bind(_dimmer));
    Add(Stack({Confetti(), Rays(760), Grid(2).Bind(_grid)}).MinSize(700, 420).Pin(Anchor::Center).Bind(_prizes));
    Add(Column({Banner("Pinata Broken!", Theme::Pink).Bind(_header), Label(Theme::Heading).Bind(_description)})
            .Gap(16)
            .Pin(Anchor::Center, 0, 470));
    Add(Button("Claim")
            .Named("claim")
            .Shine()
            .Pin(Anchor::Center, 0, -420)
            .OnTap(this, &PinataPartyRewardView::ClaimReward));
}

int PinataPartyRewardView::RowCount() const {
    return (static_cast<int>(_rewardViews.size()) + 1) / 2;
}

void PinataPartyRewardView::ArrangePopup() {
    const auto& data = Args<PinataRewardViewData>();
    // The break has not been counted yet: this is the pinata being paid.
    _rewardIndex = data.PinataParty ? data.PinataParty->GetCurrentRewardIndex() : 0;
    const int pinatas = data.PinataParty ? data.PinataParty->GetPinataCount() : 0;
    const int broken = std::min(_rewardIndex + std::max(data.RewardCount, 1), pinatas);
    _description->SetVisible(pinatas > 0);
    _description->SetText(broken >= pinatas ? std::string("Every pinata is broken!")
                                            : fmt::format("{} of {} pinatas broken", broken, pinatas));
    LayOutRewards(data.GameRewards);
    AnimateView();
    for (const GameReward& reward : data.GameRewards)
        if (reward.RewardType == RewardType::Gold) _totalGold += reward.Amount;
    GiveRewards(data.GameRewards, "pinata party");
    Show();  // outside the queue nobody else shows it
    GenerateLog(
        RewardsLog(fmt::format("isAuto: {} Reward Count :{} Pinata Reward Shown Reward Index : {} => ",
                               data.State == LiveOpsStates::Reward ? "True" : "False", data.RewardCount, _rewardIndex),
                   data.GameRewards, data.State));
    if (ControllerManager::Instance()) {
        const bool isAuto = data.State == LiveOpsStates::Reward;
        Controllers().AnalyticsController->PinataPartyRewardClaimed(isAuto ? data.RewardCount : _rewardIndex, isAuto);
    }
}

// Two prizes a row, smaller and closer together the more there are.
void PinataPartyRewardView::LayOutRewards(const std::vector<GameReward>& rewards) {
    const PinataRewardViewConfig& config = PinataRewardViewConfig::Shipped();
    _rewardItemSize = Between(config.RewardCountSizeAdjustment, (static_cast<float>(rewards.size()) - 1) / 7);
    // Each prize in a square slot as wide as it grows to; the prize itself is made at scale 1 and grows into it.
    for (const GameReward& reward : rewards) {
        Widget* target = _grid->Add(Stack({View<RewardView>(RewardViewConfig::Default(), PrizeUnits)}));
        auto* view = target->GetNode().FindInChildren<RewardView>();
        view->Initialize(reward.Amount, reward.RewardType);
        view->SetScale(0);
        target->SetSize(Vec2(view->Widget::GetSize().x * _rewardItemSize));
        _rewardViews.emplace_back(view);
    }
    const float rows = static_cast<float>(std::max(RowCount() - 1, 0)) / 3;
    _grid->EditRules().gap = Between(config.RewardVerticalLayoutSpacingAdjustment, rows);
    _prizes->EditRules().anchorOffset = {0, Between(config.RewardVerticalLayoutYAdjustment, rows)};
    // The prizes burst out of the middle together, each jumping to its place in the grid; Claim waits for them.
    _flight = Run([](PinataPartyRewardView* self) -> Task {
        co_await RealSeconds(FlightDelay);
        const Vec2 middle = self->_grid->CanvasPosition();
        for (const Handle<Widget>& view : self->_rewardViews) {
            if (!view) continue;
            view->SetOffset(view->OffsetTo(middle));
            view->SetScale(0.2f);
            view->GetNode().TweenLocalJump(Vec3(0), FlightHeight, 1, FlightSeconds).Ease(Ease::OutBack).Unscaled();
            // Grows on a smooth step of the same eased time, from nothing to the prize's size.
            Widget* prize = view.Get();
            prize
                ->Animate(0.0f, 1.0f, FlightSeconds,
                          [prize, size = self->_rewardItemSize](float t) {
                              const float c = std::clamp(t, 0.0f, 1.0f);
                              prize->SetScale(size * c * c * (3 - 2 * c));
                          })
                .Ease(Ease::OutBack)
                .Unscaled();
        }
        co_await RealSeconds(0.05f * static_cast<float>(self->_rewardViews.size()));
        self->_canClaim = true;
    }(this));
}

// The header comes down from above, then the description pops up while the screen behind darkens; until then the
// pinata bursting behind shows through.
void PinataPartyRewardView::AnimateView() {
    const Vec2 rest = _header->GetOffset();
    _header->SetOffset(rest + Vec2(0, HeaderDrop));
    _description->SetScale(0);
    _dimmer->SetAlpha(0);
    _headerSequence = Run([](PinataPartyRewardView* self, Vec2 rest) -> Task {
        co_await RealSeconds(HeaderDelay);
        self->_header->GetNode().TweenLocalMove({rest, 0}, 0.5f).Ease(Ease::OutBack).Unscaled();
        co_await RealSeconds(0.5f);
        self->_description->GetNode().TweenScale(1, 0.5f).Ease(Ease::OutBack).Unscaled();
        self->_dimmer->TweenAlpha(1, 0.4f).Unscaled();
    }(this, rest));
}

void PinataPartyRewardView::OnDisable() {
    LiveOpsPopup::OnDisable();
    _headerSequence.Stop();
    _flight.Stop();
    for (Widget* widget : std::initializer_list<Widget*>{_header, _description, _dimmer}) widget->KillTweens();
    for (const Handle<Widget>& view : _rewardViews)
        if (view) view->KillTweens();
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
    if (ControllerManager::Instance() && Controllers().VibrationController &&
        Controllers().UserController->GetIsVibrationActive())
        Controllers().VibrationController->Haptic(HapticType::MediumImpact);
    PlayClickButtonAudio();
    Hide({}, true);
}

}  // namespace tandix
