/*
 * A button that earns its reward through a video or a skip-it. `Setup` stores the options and
 * makes the button usable; before that, taps and layout refreshes do nothing.
 * `ArrangeAppropriateUI` matches the look to the ad's availability and starts a poll while an ad
 * is awaited. A tap tries a skip-it first, then needs a loaded ad, and goes to the choice popup or
 * straight to the video. Outcomes of the video and spent skip-its pass through `EndVideo`, which
 * releases the button and refreshes it.
 */
#include "ads/rewarded/RVButton.h"

#include "ads/skip_its/SkipItsController.h"
#include "ads/skip_its/SkipItsPopup.h"
#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr float AdCheckSeconds = 1;
// About 0.63 of full opacity.
constexpr float WaitingIconAlpha = 160.0f / 255;

SkipItsController& SkipIts() {
    return *Controllers().SkipItsController;
}

}  // namespace

RVButton::RVButton(std::string caption, const Swatch& swatch)
    : ButtonWidget(swatch), _initialCaption(std::move(caption)) {}

RVButton::RVButton(const Swatch& swatch, UiList face)
    : ButtonWidget(swatch), _face(std::move(face)), _hasOwnFace(true) {}

void RVButton::BuildLayout() {
    EditRules().minSize = {300, 148};
    SetWidgetName("watch");
    if (!_hasOwnFace) {
        SetIcon(Icon::Video);
        SetText(_initialCaption);
    }
    // The parts are handed over once and `_face` is left empty, so later checks use `_hasOwnFace`
    // instead.
    for (const Ui& part : std::exchange(_face, {})) Add(part);
    _skipItsCount = Add(Badge("0", Theme::Purple).Hidden());
    _waitingIndicator = Add(Spinner(Color::White()).Size(64).Hidden());
    SetOnTap({this, &RVButton::OnRewardedButtonClicked});
}

void RVButton::OnEnable() {
    const auto refresh = [this] { SetUseSkipIts(_options.UseSkipIts); };
    _skipItsUpdatedEventGuid =
        Controllers().EventSystemController->SubscribeToEvent<SkipItsUpdatedEvent>({this, refresh});
    // Catches up with changes made while the button was disabled, since `ArrangeAppropriateUI`
    // ignores calls then.
    ArrangeAppropriateUI();
}

void RVButton::OnDisable() {
    _adCheck.Stop();
    // The registry may already be gone when the button is disabled during shutdown.
    if (const ControllerManager* registry = ControllerManager::Instance())
        registry->EventSystemController->UnsubscribeFromEvent(_skipItsUpdatedEventGuid);
}

void RVButton::Setup(Options options) {
    _options = std::move(options);
    // In `ShowVideo`, only paying on close ties the reward to `OnEarned`, the outcome that the
    // open time can bring about. Without this line a video that counts by its seconds would pay
    // nothing.
    if (_options.CountsAfterSeconds) _options.PaysOnClose = true;
    // For example, "StoreFreeGold" gives "StoreFreeGold_rv_button".
    if (_options.SkipItSource.empty()) _options.SkipItSource = _options.Placement + "_rv_button";
    // Each setup unlocks the button again, so `SetUnlocked(false)` has to come after it.
    _unlocked = _setupComplete = true;
    if (!_options.Text.empty()) SetText(_options.Text);
    ArrangeAppropriateUI();
}

void RVButton::Setup(std::string placementType, std::string text, bool useSkipIts, bool showSkipItsPopup,
                     Action onRVWatched, Action onButtonClicked) {
    Setup({.Placement = std::move(placementType),
           .Text = std::move(text),
           .UseSkipIts = useSkipIts,
           .ShowSkipItsPopup = showSkipItsPopup,
           .OnRVWatched = std::move(onRVWatched),
           .OnButtonClicked = std::move(onButtonClicked)});
}

void RVButton::SetUnlocked(bool unlocked) {
    _unlocked = unlocked;
    ArrangeAppropriateUI();
}

void RVButton::SetUseSkipIts(bool useSkipIts) {
    if (_options.ShowSkipItsPopup) return;
    // The result is stored, so running out of skip-its clears the option. Refreshes pass the
    // stored value back in, and it takes a new call with true, or a new `Setup`, to turn it on
    // again.
    _options.UseSkipIts = useSkipIts && SkipIts().GetSkipIts() > 0;
    if (!_hasOwnFace) SetIcon(_options.UseSkipIts ? Icon::SkipIt : Icon::Video);
    _skipItsCount->SetText(SkipIts().GetTruncatedSkipItsString());
    _skipItsCount->SetVisible(_options.UseSkipIts);
}

// A button that does not wait from the start counts as ready even without an ad; the tap then
// discovers the lack.
void RVButton::ArrangeAppropriateUI() {
    if (!IsActiveAndEnabled() || !_setupComplete) return;
    SetUseSkipIts(_options.UseSkipIts);
    // An ad that is there by now shows at once, even while the poll still waits for its next second.
    const bool ready = !_options.WaitsFromStart || IsAdLoaded();
    ShowReady(ready);
    if (!ready) StartAdCheck();
}

void RVButton::ShowReady(bool ready) {
    if (_options.DimsIconWhileWaiting) {
        SetLoading(false);
        if (!_hasOwnFace) IconPicture().SetAlpha(ready ? 1 : WaitingIconAlpha);
        if (_waitingIndicator) _waitingIndicator->SetVisible(!ready);
    } else {
        SetLoading(!ready);
    }
    // An ad alone does not make a locked button tappable, even when the poll finds one.
    SetInteractable(ready && _unlocked);
}

bool RVButton::IsAdLoaded() const {
    return VideoWatcher::IsLoadedFor(_options.Placement, _options.FollowsPlacementRules);
}

bool RVButton::CanPayWithSkipIt() const {
    return _options.UseSkipIts && SkipIts().GetSkipIts() > 0 && (!_options.SkipItNeedsAd || IsAdLoaded());
}

bool RVButton::CanPay() const {
    return _setupComplete && (CanPayWithSkipIt() || IsAdLoaded());
}

void RVButton::StartAdCheck() {
    if (!_adCheck.IsRunning()) _adCheck = Run(WaitForAd());
}

// Checks before the first wait, and ends with the first ad found. If that ad goes away later, a
// tap or a refresh has to start the poll again.
Task RVButton::WaitForAd() {
    while (!IsAdLoaded()) co_await RealSeconds(AdCheckSeconds);
    ShowReady(true);
}

void RVButton::OnRewardedButtonClicked() {
    if (_handlingClick || !_setupComplete) return;
    PlayButtonClick();
    // Runs a copy, since the callback may call `Setup` and replace the stored action while it
    // runs.
    Action(_options.OnButtonClicked)();

    // If the skip-it cannot be spent after all, the tap goes on to the ad.
    if (CanPayWithSkipIt() && SkipIts().UseSkipIt(_options.SkipItSource)) {
        GrantReward();
    } else if (!IsAdLoaded()) {
        // A button that waits from the start is not tappable then, unless its ad went away since: nothing more.
        if (_options.WaitsFromStart) return;
        ShowReady(false);
        StartAdCheck();
    } else if (_options.ShowSkipItsPopup) {
        SkipItPopupArgs args{.OnSkipItUsed = {this, &RVButton::GrantReward},
                             .OnWatchAdButtonClicked = {this, &RVButton::ShowVideo}};
        args.Stack = true;
        Popups().ShowSkipItsPopup(std::move(args));
    } else {
        ShowVideo();
    }
}

void RVButton::ShowVideo() {
    // Set before `Watch`, which can fail at once and clear the flag through `EndVideo`.
    _handlingClick = true;
    // With `PaysOnClose`, the report goes to `OnRewardReported` and `grant` waits for the close.
    // Otherwise `grant` runs at the report, and the close only runs `release`, so the reward is
    // not paid twice.
    const Action grant{this, &RVButton::GrantReward};
    const Action release{this, [this] { EndVideo({}); }};
    _video.Watch({.Placement = _options.Placement,
                  .FollowsPlacementRules = _options.FollowsPlacementRules,
                  .CountsAfterSeconds = _options.CountsAfterSeconds,
                  .OnEarned = _options.PaysOnClose ? grant : release,
                  .OnMissed = {this, [this] { EndVideo(_options.OnMissed); }},
                  .OnFailed = {this, [this] { EndVideo(_options.OnFailed); }},
                  .OnRewarded = _options.PaysOnClose ? _options.OnRewardReported : grant});
}

void RVButton::GrantReward() {
    EndVideo(_options.OnRVWatched);
}

// By value: the outcome may set the button up afresh.
void RVButton::EndVideo(Action outcome) {
    // Cleared before the outcome runs, and the refresh comes after it, so that it shows whatever
    // the outcome has set up.
    _handlingClick = false;
    outcome();
    ArrangeAppropriateUI();
}

}  // namespace tandix
