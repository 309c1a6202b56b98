/*
 * Draws the level's clock and, beside it, the seconds of a running freeze. The scene owns both
 * times: two coroutines read them about once a second and write what they find, so a clock on hold
 * just shows the same number again. PrepareCountdown belongs before StartCountdown, because it
 * stores the icon scale that the end of the hurry-up pulse restores. The clock's loop also
 * switches the hurry-up look on and off as the time crosses HurryUpSeconds.
 */
#include "level_ui/hud/CountdownBarUI.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/config/ConfigController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "level_ui/LevelScene.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr int HurryUpSeconds = 30;

}  // namespace

void CountdownBarUI::BuildLayout() {
    const UiList clock = {
        Pill({Label(Theme::Amount).SingleLine().Bind(_countdownText)}).Size(290, 100).Padding({66, 4, 24, 4}),
        Picture(Icon::Clock).Size(112).Pin(Anchor::Left, 0, 4).Bind(_countdownImage),
    };
    Stack(clock).Named("clock");

    const UiList freeze = {Picture(Icon::Freeze).Size(60), Label(Theme::Blue.Text(44)).SingleLine().Bind(_freezeTimer)};
    _freezeBackground = Add(Panel(Theme::Blue.Plate(999, 8), freeze)
                                .Horizontal()
                                .Gap(4)
                                .Size(184, 88)
                                .Padding({12, 2, 16, 10})
                                .Named("freeze-countdown")
                                .Hidden());
    _freezeBackground->SetAnchor(Anchor::Right, Anchor::Left, {FreezePanelGap, 0});
}

Widget& CountdownBarUI::GetCountdownIcon() {
    return *_countdownImage;
}

// The panel is not laid out while it is hidden, so the place is taken from the clock's edge.
Vec2 CountdownBarUI::GetFreezeIconPosition() {
    // Half the width reaches the clock's right edge, and the gap is the one BuildLayout gives the
    // panel, so a change of FreezePanelGap moves both together.
    return LocalToCanvas({GetSize().x / 2 + FreezePanelGap + 46, 0});
}

void CountdownBarUI::PrepareCountdown() {
    // Comes first, so that a pulse still running is undone and the scale stored next is the
    // resting one, not one on its way to 1.25.
    StopCountdown();
    _initialCountdownImageScale = _countdownImage->GetNode().LocalScale();
    UpdateCountdownSecondsText(_scene.CurrentCountdownSeconds);
    SetVisible(true);
}

void CountdownBarUI::StartCountdown() {
    _countdownCoroutine.Stop();
    _countdownCoroutine = Run(Countdown());
}

void CountdownBarUI::StopCountdown() {
    _countdownCoroutine.Stop();
    StopHurryUpTimerPhase();
}

void CountdownBarUI::UpdateCountdownSecondsText(int countdownSeconds) {
    _countdownText->SetText(TimeController::GetPrettyTimeTextAlternate(countdownSeconds));
}

Task CountdownBarUI::Countdown() {
    bool isTicTacSoundReady = true;  // keeps a clock that stands still from ticking on
    int lastSeconds = 0;
    for (int seconds = 0; (seconds = _scene.CurrentCountdownSeconds) > 0; lastSeconds = seconds) {
        UpdateCountdownSecondsText(seconds);
        if (Controllers().ConfigController->HurryUpTimerABStatus != 1 || seconds > HurryUpSeconds) {
            // Time can also go up: a clock raised from 25 to 40 seconds loses the hurry-up look at
            // the next pass.
            StopHurryUpTimerPhase();
        } else {
            if (!IsHurryUpTimerPhaseStarted()) {
                StartHurryUpTimerPhase();
                // Makes the change check below fail in this pass. Entering at 30 plays the tick
                // and leaves the flag false, so a clock held at 30 stays quiet; 29 arms it again.
                lastSeconds = seconds;
            }
            if (seconds % 10 == 0 && std::exchange(isTicTacSoundReady, false)) {
                Controllers().AudioController->PlaySoundOneShot(AudioController::HurryUpTicTacAudioClip);
            }
            if (seconds != lastSeconds) isTicTacSoundReady = true;
        }
        co_await Seconds(1);
    }
    UpdateCountdownSecondsText(0);
}

void CountdownBarUI::StartHurryUpTimerPhase() {
    _countdownImage->SetImage(Icon::ClockHurry);
    _hurryUpPulse = _countdownImage->TweenScale(1.25f, 0.5f).Yoyo(Tween::Forever);
}

void CountdownBarUI::StopHurryUpTimerPhase() {
    // The clock's loop calls this on every pass outside the hurry-up phase, so the image is left
    // alone unless a pulse is running.
    if (!IsHurryUpTimerPhaseStarted()) return;
    _hurryUpPulse.Kill();
    _countdownImage->SetImage(Icon::Clock);
    _countdownImage->GetNode().SetLocalScale(_initialCountdownImageScale);
}

void CountdownBarUI::RestoreCountdownColor() {
    _countdownText->SetColor(Theme::White);
}

void CountdownBarUI::SetCountdownFreezeBackgroundStatus(bool status, int seconds) {
    _freezeBackground->SetVisible(status);
    if (!status) return StopFreezeCountdownTimer();
    // Written at once, because the loop waits a second before its first text.
    ShowFreezeSeconds(seconds);
    StartFreezeCountdownTimer();
}

void CountdownBarUI::StartFreezeCountdownTimer() {
    // A loop that already runs is kept: it reads the scene's seconds afresh, so a longer freeze
    // needs no restart.
    if (IsVisible() && !_freezeCountdownCoroutine.IsRunning()) _freezeCountdownCoroutine = Run(FreezeCountdown());
}

void CountdownBarUI::StopFreezeCountdownTimer() {
    _freezeCountdownCoroutine.Stop();
}

Task CountdownBarUI::FreezeCountdown() {
    while (_scene.FreezeCountdownSeconds > 0) {
        co_await Seconds(1);
        ShowFreezeSeconds(_scene.FreezeCountdownSeconds);
    }
}

void CountdownBarUI::ShowFreezeSeconds(int seconds) {
    _freezeTimer->SetText(seconds <= 99 ? fmt::format("{}s", seconds)
                                        : TimeController::GetPrettyTimeTextAlternate(seconds));
}

}  // namespace tandix
