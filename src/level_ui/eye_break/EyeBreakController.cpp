/*
 * Runs the ad break in the middle of a level: a countdown, the break popup, an interstitial and
 * then a report. The countdown is a coroutine that ends in a forced break or, for high-value
 * users, lapses unless they press the button. Once an ad has been requested, _isAwaitingAd marks
 * the break as open, and the first of opening, failure or timeout closes it through EndBreak. The
 * scene keeps the hold on the level's clock and the number of breaks.
 */
#include "level_ui/eye_break/EyeBreakController.h"

#include <cmath>
#include <limits>

#include "ads/AdvertisementController.h"
#include "ads/Collaborators.h"
#include "ads/ad_block/AdBlockController.h"
#include "ads/eye_break/TimeoutReportDTO.h"
#include "ads/interstitial/InterstitialController.h"
#include "core/audio/ButtonSound.h"
#include "level_ui/LevelScene.h"
#include "level_ui/eye_break/EyeBreakPopup.h"
#include "level_ui/eye_break/EyeBreakView.h"
#include "level_ui/eye_break/TimeoutReportPopup.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "player/network/wire/UserEnums.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

using Look = EyeBreakView::Look;

constexpr float CountdownLeadIn = 0.5f;
constexpr float AdPatience = 2;

// A configuration without the interval schedules no break: it never comes due, and asks for no time left.
TimeoutReportDTO::TimeoutInterval Interval(bool first) {
    const TimeoutReportDTO& config = *ads::Config().TimeoutReportConfig;
    const std::optional<TimeoutReportDTO::TimeoutInterval>& interval =
        first ? config.firstEyeBreak : config.subsequentBreaks;
    return interval.value_or(TimeoutReportDTO::TimeoutInterval{.cooldown = std::numeric_limits<int>::max()});
}

}  // namespace

void EyeBreakController::OnCreate() {
    const auto view = View<EyeBreakView>(Action{this, &EyeBreakController::OnEyeBreakButtonClicked},
                                         Action{this, &EyeBreakController::OnAdBreakTutorialButtonClicked});
    _view = Canvas::Create(GetNode(), CanvasLayer::Hud + 10)->SafeArea().Add(view.Fill());

    AdvertisementController& facade = *Controllers().AdvertisementController();
    // An ad opening during a countdown ends it and counts as a break. For an ad requested after
    // ShowEyeBreak, the countdown has already ended, so EndBreak does the counting instead and the
    // break isn't counted twice.
    facade.OnInterstitialAdOpened.Add(this, &EyeBreakController::StopCountDownCoroutine);
    facade.OnInterstitialAdOpened.Add(this, &EyeBreakController::EndBreak);
    facade.OnInterstitialFailedToDisplay.Add(this, &EyeBreakController::OnInterstitialFailed);
    facade.OnInterstitialNotLoaded.Add(this, &EyeBreakController::OnInterstitialFailed);
    facade.OnCannotShowInterstitialOneAlreadyShowing.Add(this, &EyeBreakController::OnInterstitialFailed);
}

// Any one of the four conditions is enough, and the result decides whether a break is optional or
// forced.
bool EyeBreakController::IsHighValueUser() const {
    const UserController& player = Player();
    return player.GetSpenderSegment() != SpenderSegment::NonSpender || player.IsAdsRemovedSubscription() ||
           player.GetUserLevel() >= ads::Config().TimeoutReportConfig->minLevelToShowNonForcedFlow ||
           Controllers().AdBlockController->IsAdBlockingEnabled();
}

int EyeBreakController::GetTimeUntilNextEyeBreak(bool first) const {
    return Interval(first).cooldown;
}

int EyeBreakController::GetMinTimeRemainingToRunEyeBreak(bool first) const {
    return Interval(first).timeRemaining;
}

// The countdown

void EyeBreakController::StartEyeBreakCountdown(bool isFirstBreakOfTheDay) {
    if (_countdown.IsRunning()) return;
    const bool isTutorialDue = Player().GetNumberOfTimesUserHasSeenAdBreakTutorial() < NumberOfTimesToShowTutorial;
    // With the tutorial on show, the countdown hasn't begun; it waits for
    // OnAdBreakTutorialButtonClicked while the level's clock is held.
    if (IsHighValueUser() && isFirstBreakOfTheDay && isTutorialDue) {
        Player().IncrementNumberOfTimesAdBreakTutorialSeen();
        _view->Show(Look::Tutorial);
        _scene.SetCountdownOnHold(true);
    } else {
        _countdown = Run(Countdown());
    }
}

void EyeBreakController::OnAdBreakTutorialButtonClicked() {
    _scene.SetCountdownOnHold(false);
    _countdown.Stop();
    _countdown = Run(Countdown());
}

Task EyeBreakController::Countdown() {
    // Decided once per countdown, so a change in the player's standing midway doesn't turn an
    // optional break into a forced one.
    IsEyeBreakOptInAvailable = IsHighValueUser();
    ShowCountdown();
    _view->HideProgress();
    co_await Seconds(CountdownLeadIn);

    for (float left = CountdownDurationInSeconds; left > 0; left -= Time::Delta()) {
        // The time left is kept while the scene is frozen, and the countdown then resumes from the
        // same value.
        if (_scene.IsCountdownFreezed()) {
            _view->Show(Look::Hidden);
            co_await Until([this] { return !_scene.IsCountdownFreezed(); });
            ShowCountdown();
        }
        // Rounding up shows 3 for 2.3 seconds left, and never 0, because the loop ends once
        // nothing is left.
        _view->SetProgress(1 - left / CountdownDurationInSeconds, static_cast<int>(std::ceil(left)));
        co_await NextFrame();
    }

    // An optional break that nobody took still counts as a break, but shows no ad.
    if (IsEyeBreakOptInAvailable) {
        StopCountDownCoroutine();
    } else {
        ShowEyeBreak();
    }
}

void EyeBreakController::ShowCountdown() {
    if (IsEyeBreakOptInAvailable) Player().IncrementAdBreakOptionShownToHighValueUser();
    _view->Show(IsEyeBreakOptInAvailable ? Look::Optional : Look::Forced);
}

// Changes only what is seen; the coroutine itself is neither stopped nor restarted here.
void EyeBreakController::OnGamePause(bool isPaused) {
    if (!_countdown.IsRunning()) return;
    const Look running = IsEyeBreakOptInAvailable ? Look::Optional : Look::Forced;
    _view->Show(isPaused || _scene.IsCountdownFreezed() ? Look::Hidden : running);
}

void EyeBreakController::StopCountDownCoroutine() {
    // Without this check, an ad opened with no countdown running would add to the number of
    // breaks.
    if (!_countdown.IsRunning()) return;
    EndCountdown();
    _scene.IncrementEyeBreakTimes();
}

// Leaves the number of breaks alone, because ShowEyeBreak also comes through here and its break is
// counted later, in EndBreak.
void EyeBreakController::EndCountdown() {
    _countdown.Stop();
    _view->Show(Look::Hidden);
    IsEyeBreakOptInAvailable = false;
}

void EyeBreakController::OnEyeBreakButtonClicked() {
    PlayButtonClick();
    UserController& player = Player();
    // Whoever has found the button needs no more tutorials.
    player.SetNumberOfTutorialsSeen(NumberOfTimesToShowTutorial);
    player.IncrementPlayerOptedInToAdBreak();
    ShowEyeBreak();
}

// The break

void EyeBreakController::ShowEyeBreak(Action onClose) {
    EndCountdown();
    // A timer left from an earlier ad request must not end the break that starts now.
    _fallback.Stop();
    _scene.SetCountdownOnHold(true);
    _scene.SetGamePaused(false);

    if (Controllers().InterstitialController->CanShowInterstitial(InterstitialType::EyeBreak)) {
        EyeBreakPopupArgs args;
        args.EyeBreakController = this;
        args.OnPopupClose = std::move(onClose);
        Popups().ShowEyeBreakPopup(args);
    } else {
        Log::Error("Cannot show eye break at this time.");
        // No popup opens on this path, so the hold taken above is released here and the caller is
        // told at once.
        _scene.SetCountdownOnHold(false);
        onClose();
    }
}

void EyeBreakController::ShowMidLevelInterstitial(Action onComplete, Action onOpenedOrFailed) {
    // The callbacks and the flag are set before the ad is requested, since a failure reported
    // during that call would otherwise be ignored. The timer covers the case where no event comes
    // within two seconds.
    _onBreakComplete = std::move(onComplete);
    _onAdOpenedOrFailed = std::move(onOpenedOrFailed);
    _isAwaitingAd = true;
    _fallback = After(AdPatience, [this] { OnInterstitialFailed(); });
    Controllers().InterstitialController->ShowInterstitial(InterstitialType::EyeBreak, "EyeBreak", true);
}

void EyeBreakController::OnInterstitialFailed() {
    // These events also fire for interstitials requested elsewhere, which must not end a break.
    if (!_isAwaitingAd) return;
    Log::Error("Eye break interstitial failed to load.");
    EndBreak();
}

void EyeBreakController::EndBreak() {
    // Reads and clears the flag in one step, so one request ends once. If the timer fires at 2
    // seconds and the ad opens at 3, the second call returns here.
    if (!std::exchange(_isAwaitingAd, false)) return;
    _fallback.Stop();
    _scene.IncrementEyeBreakTimes();
    _onAdOpenedOrFailed();
    // The report follows whether the ad opened or failed, and the completion callback waits until
    // the report is closed.
    ShowTimeoutReport(false, _onBreakComplete);
}

// Goes straight to the report, marked as blocked, without requesting an ad or adding to the number
// of breaks.
void EyeBreakController::BlockMidLevelInterstitial() {
    ShowTimeoutReport(true, {});
}

void EyeBreakController::ShowTimeoutReport(bool interstitialBlocked, Action onClose) {
    TimeoutReportPopupArgs args;
    args.GamePlaySceneController = _scene;
    args.InterstitialBlocked = interstitialBlocked;
    args.OnPopupClose = std::move(onClose);
    Popups().ShowTimeoutReportPopup(args);
}

}  // namespace tandix
