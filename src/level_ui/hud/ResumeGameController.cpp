#include "level_ui/hud/ResumeGameController.h"

#include "core/ControllerManager.h"
#include "core/audio/VibrationController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "level_ui/common/EdgeGlow.h"
#include "level_ui/common/Pieces.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr const char* ReadyText = "Ready";

}  // namespace

ResumeGameController::ResumeGameController(GamePlaySceneController& scene) : _scene(scene) {}

void ResumeGameController::BuildLayout() {
    SetBlocksInput(false);
    View<EdgeGlow>(Color::Hex(0xFF2438, 0.9f), 280).Cover().Hidden().Bind(_pulseScrim);
    View<EdgeGlow>(Color::Hex(0xFFFFFF, 0.9f), 480).Cover().Hidden().Bind(_flashScrim);
    Label(Theme::Huge.Sized(160)).Hidden().Bind(_getReadyText);
}

void ResumeGameController::OnDestroy() {
    if (!_scene) return;
    _scene->SetGamePaused(false);
    _scene->SetCountdownOnHold(false);
}

void ResumeGameController::ResumeGameGetReady() {
    _resumeGame.Stop();
    _resumeGame = Run(ResumeGame());
}

Task ResumeGameController::ResumeGame() {
    constexpr float SecondsPerDot = 0.5f;
    _scene->SetCountdownOnHold(true);
    _getReadyText->SetText(ReadyText);
    PopIn(*_getReadyText);
    const double start = Time::Now();
    for (float due = SecondsPerDot; due <= ResumeGameDurationInSeconds; due += SecondsPerDot) {
        co_await Until([=] { return Time::Now() - start >= due; });
        _getReadyText->SetText(_getReadyText->Text() + ".");
    }
    _getReadyText->SetVisible(false);
    _scene->SetCountdownOnHold(false);
    PlayResumeGameEffects();
}

void ResumeGameController::PlayResumeGameEffects() {
    _scene->PlayEffectsAfterDelay(0);
    PlayResumeGameFlashEffect();
}

void ResumeGameController::PlayResumeGameFlashEffect() {
    _flashScrim->KillTweens();
    _flashScrim->SetVisible(true);
    _flashScrim->SetAlpha(1);
    _flashScrim->TweenAlpha(0, 0.45f).Unscaled().OnComplete(this, [this] { _flashScrim->SetVisible(false); });
}

void ResumeGameController::ShowTimeLowPulse() {
    if (_showPulseAfterDelay.IsRunning() || IsTimeLowPulseShown()) return;
    _showPulseAfterDelay = After(0.5f, [this] { StartPulse(); });
}

void ResumeGameController::StartPulse() {
    _pulseScrim->SetVisible(true);
    _pulseScrim->SetAlpha(0);
    _pulse = _pulseScrim->TweenAlpha(1, 0.5f)
                 .Ease(Ease::InOutSine)
                 .Yoyo(Tween::Forever)
                 .OnLoop(this, &ResumeGameController::OnTimeLowPulseLoop);
    SetTimeFrozen(_scene->IsCountdownFreezed());
}

void ResumeGameController::HideTimeLowPulse() {
    _showPulseAfterDelay.Stop();
    _pulse.Kill();
    _pulseScrim->SetVisible(false);
}

void ResumeGameController::SetTimeFrozen(bool frozen) {
    if (!frozen) return _pulse.Play();
    _pulseScrim->SetAlpha(0);
    _pulse.Pause();
}

void ResumeGameController::OnTimeLowPulseLoop() {
    _vibratedLastLoop = !_vibratedLastLoop;
    if (_vibratedLastLoop && Controllers().UserController->GetIsVibrationActive()) {
        Controllers().VibrationController->VibrateLight();
    }
}

}  // namespace tandix
