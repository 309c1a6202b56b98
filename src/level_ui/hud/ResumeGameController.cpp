/*
 * Runs the "Ready" pause before play goes on, and the red edge glow that warns of low time.
 * ResumeGameGetReady starts two coroutines side by side: one holds the scene's countdown for the
 * wait and then flashes the screen, the other adds the dots. The glow is a separate endless tween
 * that starts after a short delay and is paused, not ended, by a freeze.
 */
#include "level_ui/hud/ResumeGameController.h"

#include "core/ControllerManager.h"
#include "core/audio/VibrationController.h"
#include "level_ui/LevelScene.h"
#include "level_ui/common/EdgeGlow.h"
#include "level_ui/common/Pieces.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr const char* ReadyText = "Ready";

}  // namespace

ResumeGameController::ResumeGameController(LevelScene& scene) : gamePlaySceneController(scene) {}

void ResumeGameController::BuildLayout() {
    SetBlocksInput(false);
    View<EdgeGlow>(Color::Hex(0xFF2438, 0.9f), 280).Cover().Hidden().Bind(pulseScrim);
    View<EdgeGlow>(Color::Hex(0xFFFFFF, 0.9f), 480).Cover().Hidden().Bind(flashScrim);
    Label(Theme::Huge.Sized(160)).Hidden().Bind(getReadyText);
}

void ResumeGameController::OnDestroy() {
    // The scene may be gone first. If it is still there, the pause and the hold are lifted here,
    // since a wait cut short never reaches its own release.
    if (!gamePlaySceneController) return;
    gamePlaySceneController->SetGamePaused(false);
    gamePlaySceneController->SetCountdownOnHold(false);
}

void ResumeGameController::ResumeGameGetReady() {
    // Both are stopped before a new start, or two loops would add dots to the same text.
    ResumeGameCoroutine.Stop();
    ResumeGameTextCoroutine.Stop();
    ResumeGameCoroutine = Run(ResumeGame());
    ResumeGameTextCoroutine = Run(ResumeGameText());
}

// Holds the clock and input.
Task ResumeGameController::ResumeGame() {
    PopIn(*getReadyText);
    gamePlaySceneController->SetCountdownOnHold(true);
    co_await Seconds(ResumeGameDurationInSeconds);
    getReadyText->SetVisible(false);
    gamePlaySceneController->SetCountdownOnHold(false);
    PlayResumeGameEffects();
}

// "Ready", and a dot for every half second.
Task ResumeGameController::ResumeGameText() {
    constexpr float SecondsPerDot = 0.5f;
    getReadyText->SetText(ReadyText);
    const double start = Time::Now();
    for (float due = SecondsPerDot; due <= ResumeGameDurationInSeconds; due += SecondsPerDot) {
        // Measured from the one start time, so a late frame delays its own dot but does not push
        // back the later ones.
        co_await Until([=] { return Time::Now() - start >= due; });
        getReadyText->SetText(getReadyText->Text() + ".");
    }
}

void ResumeGameController::PlayResumeGameEffects() {
    gamePlaySceneController->PlayEffectsAfterDelay(0);
    PlayResumeGameFlashEffect();
}

void ResumeGameController::PlayResumeGameFlashEffect() {
    // An earlier fade would otherwise go on changing the alpha and hide the new flash when it
    // completes.
    flashScrim->KillTweens();
    flashScrim->SetVisible(true);
    flashScrim->SetAlpha(1);
    flashScrim->TweenAlpha(0, 0.45f).Unscaled().OnComplete(this, [this] { flashScrim->SetVisible(false); });
}

void ResumeGameController::ShowTimeLowPulse() {
    // Covers both the half second of waiting and the pulse itself, so repeated calls do not stack.
    if (ShowTimePulseAfterDelayCoroutine.IsRunning() || IsTimeLowPulseShown()) return;
    ShowTimePulseAfterDelayCoroutine = After(0.5f, [this] { StartPulse(); });
}

void ResumeGameController::StartPulse() {
    pulseScrim->SetVisible(true);
    pulseScrim->SetAlpha(0);
    pulseScrimTweener = pulseScrim->TweenAlpha(1, 0.5f)
                            .Ease(Ease::InOutSine)
                            .Yoyo(Tween::Forever)
                            .OnLoop(this, &ResumeGameController::OnTimeLowPulseLoop);
    // The freeze may have begun during the delay, and then the new pulse has to start out paused.
    SetTimeFrozen(gamePlaySceneController->IsCountdownFreezed());
}

void ResumeGameController::HideTimeLowPulse() {
    ShowTimePulseAfterDelayCoroutine.Stop();
    pulseScrimTweener.Kill();
    pulseScrim->SetVisible(false);
}

void ResumeGameController::SetTimeFrozen(bool frozen) {
    if (!frozen) return pulseScrimTweener.Play();
    pulseScrim->SetAlpha(0);
    pulseScrimTweener.Pause();
}

void ResumeGameController::OnTimeLowPulseLoop() {
    // Flips on each loop, so the phone vibrates on every second one.
    vibratedLastLoop = !vibratedLastLoop;
    if (vibratedLastLoop && Controllers().UserController->GetIsVibrationActive()) {
        Controllers().VibrationController->VibrateLight();
    }
}

}  // namespace tandix
