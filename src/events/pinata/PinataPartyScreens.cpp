/*
 * Builds the party's popups and its menu button from the view data their openers pass in, and
 * turns taps into calls and events for the party system. The invitation reports its showing
 * straight to the system, but joins through the event hub. The end-of-window notice passes its own
 * arguments on to the progress popup. The reward popup pays while it opens, so its Claim button
 * just ends the show. The menu button draws its caption and badge from the system's state whenever
 * the update event fires, and ticks while candies are being counted.
 */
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

/// Seconds of the pinata bursting before its rewards come in.
constexpr float BreakShownFor = 1.4f;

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

// The countdown runs to the end that ShowJoinPopUp put in the arguments. JoinViewShown then stores
// that the invitation was seen, which stops the Available state from opening it again in the same
// window.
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

// Closing comes first so that the invitation is gone before JoinEvent opens the progress popup.
// The button refresh fired by the close still sees the Available state; JoinEvent fires another
// after the state has changed.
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
    // The hub passes this question to PinataPartySystem::GetCurrentState. The state is asked again
    // at the tap because it may have changed while the notice was up.
    const LiveOpsStates state = EventManager::DoFireGetPinataStateEvent();
    if (state != LiveOpsStates::Reward) {
        if (ControllerManager::Instance())
            Controllers().SupportLogController->Log(
                fmt::format("Finish closed but not in reward state {}", static_cast<int>(state)),
                "PinataFinishPopupView");
        return ClosePopup();
    }
    // The cast is not checked at run time, so this popup has to be opened with a
    // PinataPartyViewData, as RewardReadyToBeClaim does.
    Popups().ShowPinataPartyProgressPopup(std::static_pointer_cast<PinataPartyViewData>(PropertyArgs));
    ClosePopup();
    PlayClickButtonAudio();
}

// The rules

PinataInfoView::PinataInfoView()
    : LiveOpsInfoView(
          {{"🍬", "Join the party and win levels: every win gives candies."},
           {"🪅", "Enough candies reach the next pinata. Tap fast to break it!"},
           {Icon::Gift,
            "Each pinata holds gold and boosters. Pinatas in reach when the party ends are paid next time."}},
          Theme::Pink, 2) {}

// The rewards of a break

void PinataPartyRewardView::BuildLayout() {
    // The handles bound here are what ArrangePopup fades, scales and fills, so the layout has to
    // be built before it runs.
    Add(Dimmer().Bind(_dimmer));
    Add(Dialog("Pinata Broken!",
               {Stack({Confetti(), Rays(700), Grid(2).Gap(30).Bind(_grid)}).MinSize(700, 360),
                Button("Claim").Named("claim").Shine().OnTap(this, &PinataPartyRewardView::ClaimReward)})
            .Ribbon(Theme::Pink)
            .Bind(_dialog));
}

void PinataPartyRewardView::ArrangePopup() {
    const auto& data = Args<PinataRewardViewData>();
    // Read before the break is counted, so this is the index of the pinata being paid. ClaimReward
    // logs the same number later.
    _rewardIndex = data.PinataParty ? data.PinataParty->GetCurrentRewardIndex() : 0;
    // The pinata bursts first; the rewards come in over it a moment later.
    _dimmer->SetAlpha(0);
    // The dimmer darkens from 1.1 s to 1.5 s after opening, so the dialog, which starts growing at
    // 1.4 s, arrives on an almost dark screen.
    _dimmer->TweenAlpha(1, 0.4f).Delay(BreakShownFor - 0.3f).Unscaled();
    _dialog->SetScale(0);
    _dialog->GetNode().TweenScale(1, 0.35f).Delay(BreakShownFor).Ease(Ease::OutBack).Unscaled();
    // One prize gives 1.5, four give 1.2 (3/7 of the way down) and eight or more give 0.8. The
    // count is made a float before 1 is taken off, so an empty list gives -1/7, clamped to 0,
    // instead of wrapping round.
    const float size =
        std::lerp(1.5f, 0.8f, std::clamp((static_cast<float>(data.GameRewards.size()) - 1) / 7, 0.0f, 1.0f));
    int shown = 0;
    for (const PinataReward& reward : data.GameRewards) {
        // The picture is 225 units wide for a lone prize and 120 for eight.
        auto* view = static_cast<RewardView*>(_grid->Add(View<RewardView>(RewardViewConfig::Default(), 150 * size)));
        view->Initialize(reward.Amount, static_cast<RewardType>(reward.Type));
        view->SetScale(0.2f);
        // The first prize starts growing 2.1 s after opening and each later one 0.05 s after the
        // one before.
        view->GetNode()
            .TweenScale(1, 0.3f)
            .Delay(BreakShownFor + 0.7f + 0.05f * shown++)
            .Ease(Ease::OutBack)
            .Unscaled();
        // Gathered for ClaimReward, which flies this sum to the gold counter.
        if (reward.Type == PinataRewardType::Gold) _totalGold += reward.Amount;
        // The prize is granted while the popup opens, not at Claim, so waiting at the button does
        // not hold the payment back.
        reward.GiveReward("pinata party");
    }
    Show();  // outside the queue nobody else shows it
    GenerateLog(fmt::format("isAuto: {} Reward Count :{} Pinata Reward Shown Reward Index : {}",
                            data.State == LiveOpsStates::Reward ? "True" : "False", data.RewardCount, _rewardIndex));
    if (ControllerManager::Instance()) {
        const bool isAuto = data.State == LiveOpsStates::Reward;
        Controllers().AnalyticsController->PinataPartyRewardClaimed(isAuto ? data.RewardCount : _rewardIndex, isAuto);
    }
    // Claim starts to work when the last prize has begun to grow: with three prizes the wait is
    // 1.4 + 0.7 + 0.15 = 2.25 s, and the third starts at 2.2 s.
    Run([](PinataPartyRewardView* self, float wait) -> Task {
        co_await RealSeconds(wait);
        self->_canClaim = true;
    }(this, BreakShownFor + 0.7f + 0.05f * static_cast<float>(data.GameRewards.size())));
}

void PinataPartyRewardView::ClaimReward() {
    // A tap that comes too early returns before the exchange, so it does not use up the claim. The
    // first accepted tap sets the flag, and OnCompleted runs once however often the button is
    // tapped.
    if (!_canClaim || std::exchange(_isClaimed, true)) return;
    const auto& data = Args<PinataRewardViewData>();
    // Worked out before OnCompleted, because the final-pinata test reads the stored index. With
    // five pinatas, counting the fourth moves the index from 3 to 4, which would already read as
    // the final one.
    const bool flyGold = _totalGold > 0 && (data.State == LiveOpsStates::Reward ||
                                            (data.PinataParty && data.PinataParty->IsFinalPinataRewardIndex()));
    PlayClickButtonAudio();
    data.OnCompleted();
    if (flyGold && ControllerManager::Instance()) {
        // The gold was added when the popup opened, so the counter is first set back and the
        // animation brings the sum in again: a balance of 350 with 100 won shows 250, then 100
        // flies in. The floor of 0 covers a balance that has dropped below the winnings.
        EventManager::DoFireGoldTextEvent(std::max(0, Controllers().UserController->GetGold() - _totalGold));
        EventManager::DoFireGoldAnimationEvent(_totalGold);
    }
    GenerateLog(fmt::format(" Pinata Reward Claim Index : {}", _rewardIndex));
    Hide({}, true);
}

// The menu button

PinataMainMenuButton::PinataMainMenuButton() : LiveOpsSideButton("🪅", "Join", Theme::Pink) {}

void PinataMainMenuButton::BuildLayout() {
    SideButton::BuildLayout();
    GetNode().name = "pinata-party";
    Add(Badge("!").Bind(_badge));
    SetOnTap({this, &PinataMainMenuButton::OnPinataButtonClicked});
}

// Without the controllers the button stays uninitialised and RefreshUIStatus does nothing, which
// keeps it from reaching for a party system that is not there.
void PinataMainMenuButton::Initialize() {
    if (!ControllerManager::Instance()) return;
    _initialize = true;
    EventManager::Hub().OnPinataPartyButtonUpdate.Add(this, &PinataMainMenuButton::RefreshUIStatus);
}

void PinataMainMenuButton::OnDisable() {
    EventManager::Hub().OnPinataPartyButtonUpdate.Remove(this, &PinataMainMenuButton::RefreshUIStatus);
    LiveOpsSideButton::OnDisable();
}

void PinataMainMenuButton::RefreshUIStatus() {
    if (!_initialize) return;
    PinataPartySystem& party = *Controllers().PinataParty;
    const LiveOpsStates state = party.GetCurrentState();
    // Answered by PinataPartySystem::CanShowEvent, so the button is hidden while the party is
    // locked, cooling down, finished or not yet open.
    const bool shown = EventManager::DoFireCanShowPinataEvent();
    SetVisible(shown);
    if (!shown) return;
    // In the Available state the caption has to stay "Join", so candies are not considered there.
    // Otherwise "Break" wins over the candy count.
    const bool claimable = party.IsAnyRewardClaimable() && state != LiveOpsStates::Available;
    _badge->SetVisible(state == LiveOpsStates::Available || state == LiveOpsStates::Reward || claimable);
    if (state == LiveOpsStates::Available) return SetCaption("Join");
    if (claimable) return SetCaption("Break");
    StartTicking();
    Tick();
}

// The conditions are tested again on each tick because the state can change between refreshes; the
// last caption then stays. With 12 candies toward a pinata at 20 the caption ends in "12/20".
void PinataMainMenuButton::Tick() {
    PinataPartySystem& party = *Controllers().PinataParty;
    if (party.GetCurrentState() != LiveOpsStates::InProgress || party.IsAnyRewardClaimable()) return;
    SetCaption(fmt::format("🍬 {}/{}", party.GetCollectedCandies(), party.GetRequiredCandiesOfCurrentReward()));
}

void PinataMainMenuButton::OnPinataButtonClicked() {
    PinataPartySystem& party = *Controllers().PinataParty;
    const LiveOpsStates state = party.GetCurrentState();
    // Both tests use the state read before the first popup call, so one tap cannot open both
    // popups. In the other states a tap just clicks.
    if (state == LiveOpsStates::Available) party.ShowJoinPopUp();
    if (state == LiveOpsStates::InProgress || state == LiveOpsStates::Reward)
        Popups().ShowPinataPartyProgressPopup(party.GetPinataPartyViewData());
    PlayButtonClick();
}

}  // namespace tandix
