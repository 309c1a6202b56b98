/*
 * Draws the progress toward the next reward tier with the multiplier and the time left, and
 * animates the points a level earned. Both layouts bind the same handles, so the code that fills
 * them hardly depends on the form. Init redraws everything from the stored progress, while
 * StartFillUI shows the state before the level, flies the score in and then runs Fill up to the
 * stored state. The bar's value and text are written in ShowTier, where _rewardIndex decides
 * whether the reward must be rebuilt. While enabled, the panel also follows the event's timer and
 * multiplier purchases.
 */
#include "liveops/seasonal/SeasonalEventProgressPanel.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalRewardTiles.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Ui.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/UserController.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

SeasonalEventController& Seasonal() {
    return *Controllers().SeasonalEventController;
}

// May be null. Init then shows 0 points of tier 0, and Fill stays at the state it started from.
const SeasonalEventProgressDTO* Progress() {
    return Controllers().UserController->GetSeasonalEventProgress();
}

/// The tier's reward over the menu button's medallion sits on a cream disc, which reads on any scenery.
PanelStyle RewardBubble() {
    PanelStyle bubble = Theme::BubblePanel.Rounded(999);
    bubble.outline = 4;
    bubble.shadow = 8;
    bubble.padding = {6, 6};
    return bubble;
}

}  // namespace

void SeasonalEventProgressPanel::BuildLayout() {
    Add(_form == Form::Card ? CardLayout() : SideButtonLayout());
    // Comes after the layout, because it writes through the handles that the layout binds and does
    // nothing without a slider.
    Init();
}

Ui SeasonalEventProgressPanel::CardLayout() {
    return Card({
                    Picture(Seasonal().GetEventIcon()).Size(110),
                    Column({
                               Label(Seasonal().GetEventTitle(), Theme::Heading.Sized(44)).Plain(),
                               ProgressBar(0, Theme::Green).Height(64).FillWidth().Bind(_slider),
                               Label("", Theme::Body.Sized(34)).Named("seasonal-time").Bind(_time),
                           })
                        .Gap(6)
                        .Grow(),
                    Stack({}).Size(120).Bind(_reward),
                    Pill({Label("", Theme::Heading.Sized(40)).SingleLine().Bind(_multiplier)})
                        .Hidden()
                        .Bind(_multiplierParent),
                })
        .Horizontal()
        .Gap(16)
        .Width(860)
        .Named("seasonal-progress");
}

// The points across the medallion's foot, the tier's reward on its upper left and the multiplier on its upper right.
Ui SeasonalEventProgressPanel::SideButtonLayout() {
    // The time label is bound in this form too, since Init and ShowTime write through it
    // unchecked.
    return Stack({
                     ProgressBar(0, Theme::Green).Size(176, 46).At(Anchor::Top, 0, -112).Bind(_slider),
                     Panel(RewardBubble(), {}).Size(84).At(Anchor::TopLeft, -20, -2).Bind(_reward),
                     Pill({Label("", Theme::Heading.Sized(34)).SingleLine().Bind(_multiplier)})
                         .At(Anchor::TopRight, 18, 0)
                         .Hidden()
                         .Bind(_multiplierParent),
                     Label("").Hidden().Bind(_time),
                 })
        .Cover()
        .NoInput()
        .Named("seasonal-progress");
}

void SeasonalEventProgressPanel::OnEnable() {
    Seasonal().OnUpdateTimers.Add(this, &SeasonalEventProgressPanel::OnUpdateTimers);
    Seasonal().OnMatchMultiplierPurchased.Add(this, &SeasonalEventProgressPanel::ShowMultiplier);
}

// A flight finished here starts its fill, which is then stopped.
void SeasonalEventProgressPanel::OnDisable() {
    StopScoreSequence();
    StopFillUI();
    Seasonal().OnUpdateTimers.RemoveAll(this);
    Seasonal().OnMatchMultiplierPurchased.RemoveAll(this);
}

// After the run the points and the bar stay, without the next reward.
void SeasonalEventProgressPanel::Init() {
    if (!_slider) return;
    const SeasonalEventProgressDTO* progress = Progress();
    _rewardIndex = -1;  // a whole arrange builds the reward afresh
    ShowTier(progress ? progress->currentMatches : 0, progress ? progress->currentRewardIndex : 0);
    if (!Seasonal().IsEventActive()) {
        _reward->Clear();
        // Keeps the index in step with the emptied view; otherwise a later ShowTier for the same
        // tier would take its short path and leave the reward missing.
        _rewardIndex = -1;
    }
    _time->SetVisible(_showTimer);
    ShowTime(Seasonal().GetRemainingTimestampToEventFinish());
    ShowMultiplier();
}

// The tier's reward is built when the tier changes; the fill only moves the points.
void SeasonalEventProgressPanel::ShowTier(int points, int index) {
    const int required = Seasonal().GetMatchScoreReq(index);
    // Short path for each step of a fill: with 30 points of 120 the bar stands at 0.25 and reads
    // "30/120", and the reward tile is left alone.
    if (required != 0 && index == _rewardIndex) {
        _slider->SetValue(static_cast<float>(points) / static_cast<float>(required));
        _slider->SetText(fmt::format("{}/{}", points, required));
        return;
    }
    _rewardIndex = required == 0 ? -1 : index;
    _reward->Clear();
    // On the button an empty disc would only clutter the medallion.
    if (_form == Form::OnSideButton) _reward->SetVisible(false);
    // A requirement of 0 is shown as a finished event. Returning here also keeps it from being
    // used as a divisor below.
    if (required == 0) {
        _slider->SetValue(1);
        _slider->SetText("Complete");
        return;
    }
    _slider->SetValue(static_cast<float>(points) / static_cast<float>(required));
    _slider->SetText(fmt::format("{}/{}", points, required));
    // A tier without a reward record or without entries leaves the view empty, and on the button
    // the disc stays hidden. Of several entries just the first is shown.
    if (const SeasonalEventReward* reward = Seasonal().GetReward(index)) {
        const RewardEntries entries = SeasonalRewardEntries(*reward);
        if (!entries.empty()) {
            _reward->Add(SeasonalRewardTile(entries.front(), _form == Form::Card ? 90 : 60));
            _reward->SetVisible(true);
        }
    }
}

void SeasonalEventProgressPanel::ShowMultiplier() {
    SeasonalEventController& event = Seasonal();
    const float previous = _matchMult;
    // Stored before any popup is touched, so the next call finds no drop and does not repeat the
    // offer. The old value is kept for the test below: if GetRVBoosterMult gave 2, falling from 3
    // to 1 could bring the offer, but falling from 2 to 1 could not.
    _matchMult = event.GetTotalMatchMultiplier();
    _slider->SetSwatch(event.IsRVBoosterActive() ? Theme::Orange : Theme::Green);
    if (event.HasCompletedEventRewards()) {
        _multiplierParent->SetVisible(false);
        _multiplier->SetText("");
        return;
    }
    if (_matchMult > 1) {
        _multiplier->SetText(fmt::format("x<size=150%>{}", _matchMult));
        _multiplierParent->SetVisible(true);
        return;
    }
    _multiplierParent->SetVisible(false);
    // A bought step or multiplier has just run out while this shows: the screen gives way to the offer to keep it.
    if (previous <= event.GetRVBoosterMult() || !Controllers().NetworkController->IsNetworkConnected()) return;
    // Without a bonus step ever bought there is nothing to offer, and the player's popup stays.
    if (!event.CanShowBonusBoosterMultiplierTimeoutWarning()) return;
    // The popup closed may be the one that holds this panel, so nothing after this line uses the
    // panel's members.
    if (Popup* active = Popups().GetCurrentActivePopup(); active && !active->IsClosed()) active->ClosePopup();
    event.ShowBonusBoosterMultiplierTimeoutWarningPopup();
}

void SeasonalEventProgressPanel::ShowTime(int seconds) {
    const bool running = Seasonal().IsEventActive();
    _time->SetText(running ? TimeController::GetPrettyTimeTextAlternate(seconds, true, true) : "Finished");
}

void SeasonalEventProgressPanel::OnUpdateTimers(int seconds) {
    if (!_time) return;
    // With no time left the whole view is redrawn, which also takes away the reward once the event
    // is inactive.
    if (seconds <= 0) return Init();
    ShowTime(seconds);
    // Catches a change that no purchase announced, such as a booster running out. ShowMultiplier
    // stores the new value, so this fires once per change.
    if (Seasonal().GetTotalMatchMultiplier() != _matchMult) ShowMultiplier();
}

void SeasonalEventProgressPanel::SetPreviousMatchesSliderState(int prevScore, int prevIndex) {
    if (_slider) ShowTier(prevScore, prevIndex);
}

void SeasonalEventProgressPanel::StartFillUI(int prevScore, int prevIndex, int delta, Action onFillUIComplete) {
    StopScoreSequence();
    // Must follow the line above: finishing an old flight starts its fill, which would otherwise
    // drive the bar alongside the new one.
    StopFillUI();
    if (!_slider || Seasonal().GetMatchScoreReq(prevIndex) == 0) {
        Init();
        // Called even though nothing is animated, so the caller is not left waiting.
        return onFillUIComplete();
    }
    ShowTier(prevScore, prevIndex);
    StartEventScoreSequence(delta, {this, [this, prevScore, prevIndex, delta, onFillUIComplete] {
                                        _fill = Run(Fill(prevScore, prevIndex, delta, onFillUIComplete));
                                    }});
}

void SeasonalEventProgressPanel::StopFillUI() {
    _fill.Stop();
}

void SeasonalEventProgressPanel::StopScoreSequence() {
    // Completes the flight instead of dropping it, so its last callback still removes the floater
    // and hands over to the fill.
    _scoreSequence.Kill(true);
    _scoreSequence = {};
}

// From above the panel down into the bar: in-quad, appearing over 0.15 s and fading over the last 0.15 s.
void SeasonalEventProgressPanel::StartEventScoreSequence(int score, Action onComplete) {
    const std::string icon = Seasonal().GetEventIcon();
    if (score <= 0 || icon.empty() || !_slider) return onComplete();
    Widget* floater = Add(Row({Picture(icon).Size(90), Label(fmt::format("+{}", score), Theme::Title)})
                              .Alpha(0)
                              .NoInput()
                              .Pin(Anchor::Center));
    const Vec2 target = _slider->CanvasPosition();
    floater->MoveTo(target + Vec2(0, 320));
    // The fade out begins at 0.85 s and takes 0.15 s, so it ends together with the 1 s move.
    _scoreSequence = NewSequence()
                         .Insert(0, floater->TweenLocalMove(floater->OffsetTo(target), 1).Ease(Ease::InQuad))
                         .Insert(0, floater->TweenAlpha(1, 0.15f).Ease(Ease::OutQuad))
                         .Insert(0.85f, floater->TweenAlpha(0, 0.15f).Ease(Ease::OutQuad))
                         .AppendCallback([this, floater, onComplete] {
                             floater->Remove();
                             // Cleared before the callback, so a new flight started from there
                             // keeps its handle.
                             _scoreSequence = {};
                             onComplete();
                         });
}

// At least 20 points a second, and never more than 1.5 s for the level's points.
Task SeasonalEventProgressPanel::Fill(int prevScore, int prevIndex, int delta, Action onComplete) {
    const SeasonalEventProgressDTO* progress = Progress();
    const int targetIndex = progress ? progress->currentRewardIndex : prevIndex;
    const int targetPoints = progress ? progress->currentMatches : prevScore;
    // 60 points run at 40 a second and take 1.5 s; 10 points run at the minimum of 20 a second and
    // take 0.5 s.
    const float rate = std::max(static_cast<float>(delta) / 1.5f, 20.0f);
    float shown = static_cast<float>(prevScore);
    int index = prevIndex;
    int required = Seasonal().GetMatchScoreReq(index);
    // Without stored progress the target equals the start, so the loop is skipped. It also ends on
    // reaching a tier whose requirement is 0.
    while (required > 0 && (index < targetIndex || shown < static_cast<float>(targetPoints))) {
        co_await FixedStep();
        shown += Time::FixedDelta * rate;
        if (shown > static_cast<float>(required) && index < targetIndex) {
            // Subtracts instead of starting from 0, so the surplus carries over: 101 points in a
            // tier of 100 become 1 point in the next.
            shown -= static_cast<float>(required);
            ++index;
            required = Seasonal().GetMatchScoreReq(index);
        } else if (index == targetIndex && shown > static_cast<float>(targetPoints)) {
            shown = static_cast<float>(targetPoints);
        }
        if (required > 0) ShowTier(static_cast<int>(shown), index);
    }
    // Lands on the exact target, also when the loop never ran or stopped at a requirement of 0,
    // where this shows "Complete".
    ShowTier(targetPoints, targetIndex);
    _fill = {};
    onComplete();
}

}  // namespace tandix
