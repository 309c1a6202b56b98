#include "events/pinata/PinataPartyScreens.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/pinata/PinataPopupArgs.h"
#include "liveops/common/GameReward.h"
#include "liveops/common/RewardView.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/ProgressBarWidget.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/theme/Icon.h"
#include "ui/widgets/ButtonSound.h"

namespace tandix {
namespace {

constexpr const char* PinataPictures[] = {"🪅", "🎁", "🎉"};

// The swing, as a pendulum with the stiff spring beyond ±12 degrees of the rope's own rules.
constexpr float Gravity = 420;          // degrees per second squared per radian of lean
constexpr float SpringStiffness = 150;  // beyond the dead zone
constexpr float DeadZone = 12;          // degrees
constexpr float DampingFactor = 1;      // per second
constexpr float PinataForce = 4;        // degrees per second, times the push below
constexpr float PushSpeed = 55;
constexpr float SwingLimit = 0.6f * 50;  // degrees at which a push turns back

// The tap bar.
constexpr float FillSpeed = 1.2f, DecaySpeed = 3, TapThreshold = 2;

const char* PinataPicture(int index) {
    return PinataPictures[std::clamp(index, 0, static_cast<int>(std::size(PinataPictures)) - 1)];
}

int RemainingTimeOf(PinataPartySystem& party) {
    return party.GetPinataPartyData().RemainingTime;
}

std::string CandiesText(int missing) {
    return fmt::format(
        "Collect <size=120%><color=#ffdd14>{}</color></size> more <size=120%><color=#ffdd14>{}</color></size> to break "
        "the next pinata",
        missing, missing > 1 ? "candies" : "candy");
}

}  // namespace

// The invitation

void PinataJoinPopupView::BuildLayout() {
    Add(Dimmer());
    Add(Dialog("Pinata Party",
               {Prize("🪅", 300),
                Label("Win levels to collect <color=#ff5fa8>candies</color>.\nEvery pinata you reach breaks open with "
                      "prizes!"),
                Pill({Picture(Icon::Clock).Size(56), Label(Theme::Small).FontSize(40).SingleLine().Bind(_timerText)}),
                Button("Join").Named("join").Shine().OnTap(this, &PinataJoinPopupView::OnJoinButtonClicked)})
            .Ribbon(Theme::Pink)
            .OnClose(this, &PinataJoinPopupView::OnCloseButtonClicked));
}

void PinataJoinPopupView::ArrangePopup() {
    const auto& args = Args<PinataJoinPopupArgs>();
    StartTimer(args.Time);
    if (args.PinataPartyProgress) args.PinataPartyProgress->JoinViewShown();
}

void PinataJoinPopupView::UpdateTimerBarUI(int endTime) {
    if (ControllerManager::Instance()) _timerText->SetText(Controllers().TimeController->GetRemaningTimerText(endTime));
}

void PinataJoinPopupView::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    EventManager::DoFireUpdatePinataPartyButtonEvent();
    ClosePopup();
}

void PinataJoinPopupView::OnJoinButtonClicked() {
    OnCloseButtonClicked();
    EventManager::DoFirePinataJoinEvent();
}

// The notice after the window

void PinataFinishPopupView::BuildLayout() {
    Add(Dimmer());
    Add(Dialog("Party Is Over!",
               {Prize("🪅", 300), Label("Your candies still reach a pinata.\nBreak it for its prizes!"),
                Button("Continue").Named("continue").OnTap(this, &PinataFinishPopupView::OnFinishedCloseClicked)})
            .Ribbon(Theme::Pink));
}

void PinataFinishPopupView::OnFinishedCloseClicked() {
    const LiveOpsStates state = EventManager::DoFireGetPinataStateEvent();
    if (state != LiveOpsStates::Reward) {
        if (ControllerManager::Instance())
            Controllers().SupportLogController->Log(
                fmt::format("Finish closed but not in reward state {}", static_cast<int>(state)),
                "PinataFinishPopupView");
        return ClosePopup();
    }
    Popups().ShowPinataPartyProgressPopup(std::static_pointer_cast<PinataPartyViewData>(PropertyArgs));
    ClosePopup();
    PlayClickButtonAudio();
}

// The rules

void PinataInfoView::BuildLayout() {
    const UiList rules = {
        Row({Picture("🍬").Size(90),
             Label("Join the party and win levels: every win gives candies.", Theme::Body).AlignLeft().Grow()})
            .Gap(20),
        Row({Picture("🪅").Size(90),
             Label("Enough candies reach the next pinata. Tap fast to break it!", Theme::Body).AlignLeft().Grow()})
            .Gap(20),
        Row({Picture(Icon::Gift).Size(90),
             Label("Each pinata holds gold and boosters. Pinatas in reach when the party ends are paid next time.",
                   Theme::Body)
                 .AlignLeft()
                 .Grow()})
            .Gap(20)};
    Add(Dimmer());
    Add(Dialog("How to Play", rules)
            .Ribbon(Theme::Pink)
            .OnClose(this, &PinataInfoView::OnCloseButtonClicked)
            .Bind(_container));
}

void PinataInfoView::OnEnable() {
    _shownAt = static_cast<float>(Time::Now());
    if (!_container) return;
    _container->SetScale(0.6f);
    _container->GetNode().TweenScale(1, 0.3f).Ease(Ease::OutBack).Unscaled();
}

void PinataInfoView::OnCloseButtonClicked() {
    if (Time::Now() - _shownAt < 2) return;
    PlayButtonClick();
    _container->GetNode().TweenScale(0.8f, 0.2f).Ease(Ease::InBack).Unscaled().OnComplete(this, [this] {
        SetVisible(false);
    });
}

// The rewards of a break

void PinataPartyRewardView::BuildLayout() {
    Add(Dimmer());
    Add(Dialog("Pinata Broken!",
               {Stack({Confetti(), Rays(700), Grid(2).Gap(30).Bind(_grid)}).MinSize(700, 360),
                Button("Claim").Named("claim").Shine().OnTap(this, &PinataPartyRewardView::ClaimReward)})
            .Ribbon(Theme::Pink));
}

void PinataPartyRewardView::ArrangePopup() {
    const auto& data = Args<PinataRewardViewData>();
    _rewardIndex = data.PinataParty ? data.PinataParty->GetCurrentRewardIndex() : 0;
    const float size =
        std::lerp(1.5f, 0.8f, std::clamp((static_cast<float>(data.GameRewards.size()) - 1) / 7, 0.0f, 1.0f));
    int shown = 0;
    for (const PinataReward& reward : data.GameRewards) {
        auto* view = static_cast<RewardView*>(_grid->Add(View<RewardView>(RewardViewConfig::Default(), 150 * size)));
        view->Initialize(reward.Amount, static_cast<RewardType>(reward.Type));
        view->SetScale(0.2f);
        view->GetNode().TweenScale(1, 0.3f).Delay(0.7f + 0.05f * shown++).Ease(Ease::OutBack).Unscaled();
        if (reward.Type == PinataRewardType::Gold) _totalGold += reward.Amount;
        reward.GiveReward("pinata party");
    }
    Show();  // outside the queue nobody else shows it
    GenerateLog(fmt::format("isAuto: {} Reward Count :{} Pinata Reward Shown Reward Index : {}",
                            data.State == LiveOpsStates::Reward ? "True" : "False", data.RewardCount, _rewardIndex));
    if (ControllerManager::Instance()) {
        const bool isAuto = data.State == LiveOpsStates::Reward;
        Controllers().AnalyticsController->PinataPartyRewardClaimed(isAuto ? data.RewardCount : _rewardIndex, isAuto);
    }
    Run([](PinataPartyRewardView* self, float wait) -> Task {
        co_await RealSeconds(wait);
        self->_canClaim = true;
    }(this, 0.7f + 0.05f * static_cast<float>(data.GameRewards.size())));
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
    GenerateLog(fmt::format(" Pinata Reward Claim Index : {}", _rewardIndex));
    Hide({}, true);
}

// The progress view

void PinataPartyProgressView::BuildLayout() {
    const Ui header =
        Card({Banner("Pinata Party", Theme::Pink),
              Pill({Picture(Icon::Clock).Size(56), Label(Theme::Small).FontSize(40).SingleLine().Bind(_timer)})})
            .Width(900);
    const Ui rope = Panel(PanelStyle::Flat(Gradient(0xE8C07A, 0xA8763A), 6)).Size(14, 330).Pin(Anchor::Top, 0, 0);
    const Ui pinata = Stack({rope, Label("🪅", Theme::Small).FontSize(300).Pin(Anchor::Top, 0, -300).Bind(_pinata)})
                          .Size(420, 700)
                          .Bind(_swing);
    const Ui stage = Tappable(Stack({pinata}).Size(700, 720))
                         .Named("pinata")
                         .OnTap(this, &PinataPartyProgressView::OnAddForcePinataClicked);
    Add(Ground(Gradient(0xFF8AC8, 0x5A28B8)));
    Add(Column({header, stage, Stack().Bind(_barHolder),
                Card({Row().Gap(8).Bind(_track), Label(Theme::Body).Bind(_remaining),
                      Label(Theme::Strong).Bind(_stateText)})
                    .Width(940),
                Row({IconButton(Icon::Info)
                         .Size(120)
                         .Named("info")
                         .OnTap(this, &PinataPartyProgressView::OnInfoButtonClicked),
                     Button("Break It!", Theme::Pink)
                         .Named("break")
                         .Shine()
                         .OnTap(this, &PinataPartyProgressView::ClaimRewardButtonClicked)
                         .Bind(_claimButton),
                     Button("Get Candies")
                         .Named("later")
                         .OnTap(this, &PinataPartyProgressView::OnCloseButtonClicked)
                         .Bind(_getCandies),
                     Button("Continue")
                         .Named("continue")
                         .OnTap(this, &PinataPartyProgressView::OnCloseButtonClicked)
                         .Bind(_continue)})
                    .Gap(24)})
            .Gap(14)
            .Padding({20, 30, 20, 40})
            .Fill());
    Add(CloseButton()
            .At(Anchor::TopRight, -16, -16)
            .OnTap(this, &PinataPartyProgressView::OnCloseButtonClicked)
            .Bind(_closeButton));
}

void PinataPartyProgressView::ArrangePopup() {
    _party = Args<PinataPartyViewData>().PinataParty;
    if (!_party) return;
    const PinataPartyConfigs& configs = _party->GetPinataPartyConfigs();
    const int shown = std::min(configs.MaximumPinatas, _party->GetPinataCount());
    for (int i = 0; i < shown; ++i) {
        Widget* cell =
            _track->Add(Column({Picture(PinataPicture(i)).Size(90), ProgressBar(0, Theme::Yellow).Size(260, 50),
                                Label(Theme::Caption).SingleLine()})
                            .Gap(4));
        _markers.emplace_back(cell);
        _segments.emplace_back(cell->GetNode().FindInChildren<ProgressBarWidget>());
        _segmentTexts.emplace_back(cell->GetNode().Children().back()->Find<LabelWidget>());
    }
    StartTimer(RemainingTimeOf(*_party));
    _isInRewardState = EventManager::DoFireGetPinataStateEvent() == LiveOpsStates::Reward;
    Refresh();
    if (_isInRewardState) ChangeStateToPinataBreak();
    _party->SetPreviousCandies(CandiesEnum::ProgressView);
    if (!_party->IsProgressViewReset()) _party->ProgressViewHasReset();
}

void PinataPartyProgressView::OnDisable() {
    LiveOpsPopup::OnDisable();
    _fillTask.Stop();
    if (!_party) return;
    _party->SetPreviousCandies(CandiesEnum::MainMenu);
    EventManager::DoFireUpdatePinataPartyButtonEvent();
}

void PinataPartyProgressView::UpdateTimerBarUI(int endTime) {
    if (ControllerManager::Instance()) _timer->SetText(Controllers().TimeController->GetRemaningTimerText(endTime));
}

void PinataPartyProgressView::Refresh() {
    const int candies = _party->GetCollectedCandies();
    const int index = _party->GetCurrentRewardIndex();
    const std::vector<PinataPartyProgressBarData> stretches =
        _party->CalculateProgressStates(_party->GetPinataPartyProgressData());
    int previous = 0;
    for (size_t i = 0; i < _segments.size(); ++i) {
        const int threshold = _party->GetPinataPartyConfigs().LevelData[i].RequiredCandies;
        const auto stretch = std::ranges::find(stretches, static_cast<int>(i), &PinataPartyProgressBarData::Index);
        const float fill = stretch == stretches.end() ? 0.0f : stretch->EndProgress;
        _segments[i]->SetValue(fill);
        _segments[i]->SetSwatch(fill >= 1 ? Theme::Green : Theme::Yellow);
        _segmentTexts[i]->SetText(
            static_cast<int>(i) < index
                ? std::string("Broken!")
                : fmt::format("{}/{}", std::clamp(candies - previous, 0, threshold - previous), threshold - previous));
        _markers[i]->SetAlpha(static_cast<int>(i) < index ? 0.55f : 1);
        previous = threshold;
    }
    const PinataProgressViewState state = _party->EvaluatePinataUIState();
    const bool finished = state == PinataProgressViewState::FinishedWithAllRewardsClaimed;
    const bool claimable = state == PinataProgressViewState::RewardClaimable;
    _continue->SetVisible(finished);
    _claimButton->SetVisible(claimable && !_isInBreakState);
    _getCandies->SetVisible(state == PinataProgressViewState::RewardNotClaimable);
    _stateText->SetText(finished ? "Every pinata is broken!" : claimable ? "A pinata is ready to break!" : "");
    _stateText->SetVisible(finished || claimable);
    _remaining->SetVisible(state == PinataProgressViewState::RewardNotClaimable);
    _remaining->SetText(CandiesText(std::max(0, _party->GetRequiredCandiesOfCurrentReward() - candies)));
    _pinata->SetVisible(!_party->HasClaimedAllRewards());
    if (!_party->HasClaimedAllRewards()) static_cast<LabelWidget&>(*_pinata).SetText(PinataPicture(index));
}

void PinataPartyProgressView::OnFixedStep() {
    // A pendulum with a cubic spring beyond the dead zone, and damping of the angular velocity.
    float torque = -Gravity * std::sin(_angle * 3.14159265f / 180);
    if (std::abs(_angle) > DeadZone) {
        const float d = _angle > 0 ? _angle - DeadZone : _angle + DeadZone;
        torque += d * ((d / 3) * (d / 3) + 1) * -SpringStiffness * 0.02f;
    }
    _angularVelocity += torque * Time::FixedDelta;
    _angularVelocity *= 1 - DampingFactor * Time::FixedDelta;
    _angle += _angularVelocity * Time::FixedDelta;
    if (_swing) _swing->SetRotation(_angle);
}

void PinataPartyProgressView::OnAddForcePinataClicked() {
    if (!_canBreakPinata || !_party || _party->HasClaimedAllRewards()) return;
    if (_angle >= SwingLimit || _angle <= -SwingLimit) _forceDirection = -_forceDirection;
    _angularVelocity = _forceDirection * PinataForce * PushSpeed * 0.75f;
    _pinata->GetNode().PunchScale(Vec3(0.12f), 0.3f, 6).Unscaled();
    if (!_isInBreakState) return;
    const float now = static_cast<float>(Time::Now());
    _tapTimes.push_back(now);
    _lastTapTime = now;
    if (!_fillTask.IsRunning()) _fillTask = Run(FillBar());
}

Task PinataPartyProgressView::FillBar() {
    while (true) {
        const float now = static_cast<float>(Time::Now());
        std::erase_if(_tapTimes, [now](float t) { return now - t > 1; });
        const bool tapping = now - _lastTapTime < 0.2f;
        if (tapping && TapThreshold <= static_cast<float>(_tapTimes.size())) {
            _fill += FillSpeed * Time::Delta();
        } else {
            _fill -= DecaySpeed * Time::Delta();
        }
        _fill = std::clamp(_fill, 0.0f, 1.0f);
        if (_tapBar) _tapBar->SetValue(_fill);
        if (_fill >= 0.9f) {
            if (_tapBar) _tapBar->SetValue(1);
            OnPinataBroken();
            co_return;
        }
        co_await Frames(1);
    }
}

void PinataPartyProgressView::ClaimRewardButtonClicked() {
    PlayClickButtonAudio();
    ChangeStateToPinataBreak();
}

void PinataPartyProgressView::ChangeStateToPinataBreak() {
    if (std::exchange(_isInBreakState, true)) return;
    _claimButton->SetVisible(false);
    _barHolder->Add(
        Column({Label("Tap the pinata fast!", Theme::Heading), ProgressBar(0, Theme::Pink).Size(700, 64).Bind(_tapBar)})
            .Gap(8));
    _swing->GetNode().TweenScale(1.15f, 0.5f).Ease(Ease::OutBack).Unscaled();
}

void PinataPartyProgressView::OnPinataBroken() {
    _canBreakPinata = false;
    _fill = 0;
    _tapTimes.clear();
    _barHolder->GetNode().DestroyChildren();
    int count = 0;
    auto data = std::make_shared<PinataRewardViewData>();
    data->GameRewards = _party->GetGameRewards(count);
    data->RewardCount = count;
    data->State = _party->GetCurrentState();
    data->PinataParty = _party;
    data->OnCompleted = {this, &PinataPartyProgressView::OnCompleted};
    data->IsNewCanvas = true;
    _pinata->GetNode().TweenScale(1.8f, 0.25f).Unscaled();
    _pinata->TweenAlpha(0, 0.25f).Unscaled();
    Add(Confetti().Pin(Anchor::Center));
    Popups().ShowPinataPartyRewardPopup(false, std::move(data));
    _party->CalculateNextState(count);
}

void PinataPartyProgressView::OnCompleted() {
    _isInBreakState = false;
    _swing->GetNode().TweenScale(1, 0.4f).Unscaled();
    _pinata->SetScale(1);
    _pinata->SetAlpha(1);
    _angle = _angularVelocity = 0;
    if (_isInRewardState || _party->HasClaimedAllRewards()) {
        _party->ResetEvent();
        return OnCloseButtonClicked();
    }
    Refresh();
    Run([](PinataPartyProgressView* self) -> Task {
        co_await RealSeconds(1);
        self->_canBreakPinata = true;
    }(this));
}

void PinataPartyProgressView::OnHandleBackButton() {
    if (!_isInBreakState && _canBreakPinata) OnCloseButtonClicked();
}

void PinataPartyProgressView::OnInfoButtonClicked() {
    PlayClickButtonAudio();
    Popups().ShowPinataPartyInfoView();
}

void PinataPartyProgressView::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    if (_party) {
        const LiveOpsStates state = EventManager::DoFireGetPinataStateEvent();
        if (state == LiveOpsStates::Finished || state == LiveOpsStates::Available) _party->ResetEvent();
        EventManager::DoFireUpdatePinataPartyButtonEvent();
    }
    ClosePopup();
}

// The menu button

PinataMainMenuButton::PinataMainMenuButton() : SideButton("🪅", "Join", Theme::Pink) {}

void PinataMainMenuButton::BuildLayout() {
    SideButton::BuildLayout();
    GetNode().name = "pinata-party";
    Add(Badge("!").Bind(_badge));
    SetOnTap({this, &PinataMainMenuButton::OnPinataButtonClicked});
}

void PinataMainMenuButton::Initialize() {
    if (!ControllerManager::Instance()) return;
    _initialize = true;
    EventManager::Hub().OnPinataPartyButtonUpdate.Add(this, &PinataMainMenuButton::RefreshUIStatus);
}

void PinataMainMenuButton::OnDisable() {
    EventManager::Hub().OnPinataPartyButtonUpdate.Remove(this, &PinataMainMenuButton::RefreshUIStatus);
    if (_clockSubscribeBool && ControllerManager::Instance()) Controllers().ClockController->UnSubscribeIt(this);
    _clockSubscribeBool = false;
}

void PinataMainMenuButton::RefreshUIStatus() {
    if (!_initialize) return;
    PinataPartySystem& party = *Controllers().PinataParty;
    const LiveOpsStates state = party.GetCurrentState();
    const bool shown = EventManager::DoFireCanShowPinataEvent();
    SetVisible(shown);
    if (!shown) return;
    const bool claimable = party.IsAnyRewardClaimable() && state != LiveOpsStates::Available;
    _badge->SetVisible(state == LiveOpsStates::Available || state == LiveOpsStates::Reward || claimable);
    if (state == LiveOpsStates::Available) return SetCaption("Join");
    if (claimable) return SetCaption("Break");
    if (!_clockSubscribeBool) {
        _clockSubscribeBool = true;
        Controllers().ClockController->SubscribeIt(this);
    }
    Tick();
}

void PinataMainMenuButton::Tick() {
    PinataPartySystem& party = *Controllers().PinataParty;
    if (party.GetCurrentState() != LiveOpsStates::InProgress || party.IsAnyRewardClaimable()) return;
    SetCaption(fmt::format("🍬 {}/{}", party.GetCollectedCandies(), party.GetRequiredCandiesOfCurrentReward()));
}

void PinataMainMenuButton::OnPinataButtonClicked() {
    PinataPartySystem& party = *Controllers().PinataParty;
    const LiveOpsStates state = party.GetCurrentState();
    if (state == LiveOpsStates::Available) party.ShowJoinPopUp();
    if (state == LiveOpsStates::InProgress || state == LiveOpsStates::Reward)
        Popups().ShowPinataPartyProgressPopup(party.GetPinataPartyViewData());
    PlayButtonClick();
}

}  // namespace tandix
