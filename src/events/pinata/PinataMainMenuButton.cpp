/*
 * Shows the party's entry on the main menu and keeps its word, colours, picture and bar in step
 * with the party. A notice on the event hub leads to RefreshUIStatus, which stores the state and
 * the claimable flag in the button; UpdateUI and UpdateCandies then draw from those stored values.
 * Initialize has to run first, because a refresh before it returns at once. New candies are the
 * gap between the party's collected total and the total it remembers as last shown here, and
 * _candiesAnimationInPlay keeps a refresh in the middle of the "+N" from starting it over.
 */
#include "events/pinata/PinataMainMenuButton.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/audio/ButtonSound.h"
#include "core/events/EventManager.h"
#include "core/time/TimeController.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/pinata/PinataPopupArgs.h"
#include "events/pinata/PinataViewConfigs.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/ProgressBarWidget.h"
#include "ui/popup/PopupController.h"

namespace tandix {

PinataMainMenuButton::PinataMainMenuButton() : LiveOpsSideButton("🪅", "Join", Theme::Pink) {}

void PinataMainMenuButton::BuildLayout() {
    SideButton::BuildLayout();
    GetNode().name = "pinata-party";
    // The candies toward the next pinata, across the foot of the medallion.
    Add(ProgressBar(0, Theme::Yellow).Size(150, 30).At(Anchor::Bottom, 0, 60).NoInput().Bind(_fillBar));
    Add(Row({Picture("🍬").Size(54), Label(Theme::Small).FontSize(44).SingleLine().Bind(_candiesText)})
            .Gap(2)
            .At(Anchor::Top, 0, 40)
            .NoInput()
            .Bind(_candiesPop));
    _candiesPop->SetVisible(false);
    Add(Badge("!").Bind(_badge));
    SetOnTap({this, &PinataMainMenuButton::OnPinataButtonClicked});
}

void PinataMainMenuButton::Initialize() {
    // Without the controllers _initialize stays false, so later refreshes return early as well.
    if (!ControllerManager::Instance()) return;
    _initialize = true;
    EventManager::Hub().OnPinataPartyButtonUpdate + Observer(this, &PinataMainMenuButton::RefreshUIStatus);
    _badge->SetScale(1);
}

// It hears the party's notices also while hidden, so that it comes back by itself when a window opens.
void PinataMainMenuButton::OnDestroy() {
    LiveOpsSideButton::OnDestroy();
    EventManager::Hub().OnPinataPartyButtonUpdate - Observer(this, &PinataMainMenuButton::RefreshUIStatus);
}

// Cuts a running "+N" short. The flag is cleared by hand because the task that would clear it has
// just been stopped; left true, it would make UpdateCandies return early from then on.
void PinataMainMenuButton::OnDisable() {
    _candiesAnimation.Stop();
    _fillBar->KillTweens();
    _candiesAnimationInPlay = false;
    LiveOpsSideButton::OnDisable();
}

void PinataMainMenuButton::RefreshUIStatus() {
    if (!_initialize || !ControllerManager::Instance() || !Controllers().PinataParty) return;
    PinataPartySystem& party = *Controllers().PinataParty;
    _states = party.GetCurrentState();
    // This is the remembered flag, while the task in UpdateCandies asks IsAnyRewardClaimable
    // afresh. The look can therefore turn to "Break" after the "+N" has shown and not before it.
    _isClaimable = party.GetPreviousCandies().PreviousCandiesButtonRewardClaimable;
    const bool shown = EventManager::DoFireCanShowPinataEvent() &&
                       (_states == LiveOpsStates::Available || _states == LiveOpsStates::Reward ||
                        _states == LiveOpsStates::InProgress);
    SetVisible(shown);
    // A hidden button leaves the remembered candies alone, so a difference is still there to
    // animate when it comes back.
    if (!shown) return;
    UpdateUI();
    if (_states == LiveOpsStates::InProgress) StartTicking();
}

void PinataMainMenuButton::UpdateUI() {
    PinataPartySystem& party = *Controllers().PinataParty;
    // Available wins over a claimable flag: with both set, showsWord is true and claimLook false,
    // which gives "Join" in the progress colours.
    const bool claimLook = _isClaimable && _states != LiveOpsStates::Available;
    const PinataMainMenuButtonConfig& colors = PinataMainMenuButtonConfig::Shipped();
    SetHue(claimLook ? colors.RewardButtonColor : colors.ProgressButtonColor);
    _fillBar->SetSwatch(claimLook ? colors.RewardFillBarColor : colors.ProgressFillBarColor);
    const bool showsWord = _isClaimable || _states == LiveOpsStates::Available;
    if (showsWord) {
        SetCaption(claimLook ? "Break" : "Join");
    } else {
        // Writes the time left at once, so the old word does not stand until the next tick.
        Tick();
    }
    _badge->SetVisible(_states == LiveOpsStates::Available || _states == LiveOpsStates::Reward || _isClaimable);
    _fillBar->SetVisible(_states != LiveOpsStates::Available);
    UpdateCandies();
    const int index = party.GetCurrentRewardIndex();
    // _rewardIndex starts at -1, so the first refresh sets a picture. Once every reward is claimed
    // the last picture stays, and an index beyond the configured views is noted without changing
    // the picture.
    if (!party.HasClaimedAllRewards() && index != _rewardIndex) {
        const auto& infos = PinataPartyViewConfigs::Shipped().ViewsInfos;
        if (index < static_cast<int>(infos.size())) SetPicture(infos[index].ViewIcon);
        _rewardIndex = index;
    }
}

void PinataMainMenuButton::UpdateCandies() {
    // The task below calls UpdateUI while the flag is still set, and that call ends here.
    if (_candiesAnimationInPlay) return;
    PinataPartySystem& party = *Controllers().PinataParty;
    const PreviousCandiesData& previous = party.GetPreviousCandies();
    const int candies = party.GetCollectedCandies();
    _fillBar->KillTweens();
    // The bar starts from the old total, so that the task can later fill it up to the new one.
    _fillBar->SetValue(CalculateProgressValue(previous.PreviousCandiesButton));
    const int delta = candies - previous.PreviousCandiesButton;
    // With 12 candies remembered and 15 collected the pop reads "+3". A total that fell, stayed
    // equal or went past the last threshold is not announced, and the remembered total is brought
    // level at once. When the pop does play, levelling waits for its end, so a pop cut short
    // leaves the old total in place.
    const bool animates = delta > 0 && candies <= party.GetPinataPartyConfigs().TotalCandies;
    if (!animates) party.SetPreviousCandies(CandiesEnum::MainMenu);
    if (animates) {
        _candiesText->SetText(fmt::format("+{}", delta));
        _candiesAnimationInPlay = true;
        _candiesPop->SetVisible(true);
        _candiesPop->SetScale(0);
        _candiesPop->GetNode().TweenScale(1, 0.35f).Ease(Ease::OutBack).Unscaled();
        // The badge makes room for the pop; the task scales it back to 1.
        if (_isClaimable) _badge->SetScale(0);
    }
    _candiesAnimation.Stop();
    // The button is passed as a parameter and not captured: a coroutine keeps its parameters in
    // its own frame, while captures would die with this temporary lambda at the first wait.
    _candiesAnimation = Run([](PinataMainMenuButton* self, bool animates) -> Task {
        co_await RealSeconds(CandiesShownFor);
        PinataPartySystem& party = *Controllers().PinataParty;
        if (animates) {
            self->_candiesPop->GetNode().TweenScale(0, 0.25f).Ease(Ease::InBack).Unscaled().OnComplete(self, [self] {
                self->_candiesPop->SetVisible(false);
            });
            // Still counted as playing while the look is redone, so that it does not count the same candies again.
            self->_isClaimable = party.IsAnyRewardClaimable();
            self->UpdateUI();
            party.SetPreviousCandies(CandiesEnum::MainMenu);
            self->_badge->SetScale(1);
            self->_candiesAnimationInPlay = false;
            if (self->_isClaimable) {
                party.SetMainMenuButtonRewardAnimationBool(false);
                self->CaptionPill().SetScale(0);
                self->CaptionPill().GetNode().TweenScale(1, 0.5f).Ease(Ease::OutBack).Unscaled();
            }
        }
        // The total is read again after the wait, so candies that arrived meanwhile are counted
        // in.
        const float target = self->_states == LiveOpsStates::Available
                                 ? 0.0f
                                 : self->CalculateProgressValue(party.GetCollectedCandies());
        self->_fillBar->TweenValue(target, 0.4f).Ease(Ease::Linear).Unscaled();
    }(this, animates));
}

// Measures from the previous threshold and not from zero. With thresholds 10 and 25, index 1 and
// 16 candies it gives (16 - 10) / (25 - 10) = 0.4. An index past the last level uses the last one,
// equal thresholds give 0 instead of a division by zero, and the result is held between 0 and 1.
float PinataMainMenuButton::CalculateProgressValue(int candies) const {
    const auto& levels = Controllers().PinataParty->GetPinataPartyConfigs().LevelData;
    if (levels.empty()) return 0;
    const int index = std::min(Controllers().PinataParty->GetCurrentRewardIndex(), static_cast<int>(levels.size()) - 1);
    const int current = levels[index].RequiredCandies;
    const int previous = index == 0 ? 0 : levels[index - 1].RequiredCandies;
    if (previous == current) return 0;
    return std::clamp(static_cast<float>(candies - previous) / static_cast<float>(current - previous), 0.0f, 1.0f);
}

float PinataMainMenuButton::Fill() const {
    return _fillBar->Value();
}

std::pair<Color, Color> PinataMainMenuButton::Colors() const {
    return {Hue().base, _fillBar->GetSwatch().base};
}

void PinataMainMenuButton::Tick() {
    // Keeps the countdown from writing over "Join" or "Break".
    if (_states != LiveOpsStates::InProgress || _isClaimable || !ControllerManager::Instance()) return;
    const int end = Controllers().PinataParty->GetPinataPartyData().RemainingTime;
    SetCaption(Controllers().TimeController->GetRemaningTimerText(end));
}

void PinataMainMenuButton::OnPinataButtonClicked() {
    if (!ControllerManager::Instance() || !Controllers().PinataParty) return;
    PinataPartySystem& party = *Controllers().PinataParty;
    // The state is asked anew, because the window may have moved on since the last refresh. In
    // states other than these three a tap gives just the click.
    const LiveOpsStates state = party.GetCurrentState();
    if (state == LiveOpsStates::Available) party.ShowJoinPopUp();
    if (state == LiveOpsStates::InProgress || state == LiveOpsStates::Reward)
        Popups().ShowPinataPartyProgressPopup(party.GetPinataPartyViewData());
    if (Controllers().AudioController) {
        PlayButtonClick();
    } else if (Controllers().AnalyticsController) {
        Controllers().AnalyticsController->CrashlyticsLog("PinataMainMenuButton clicked without the audio controller");
    }
}

}  // namespace tandix
