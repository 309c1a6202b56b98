/*
 * Plays the camera shake, screen flash, vibration, sound and confetti that accompany events in a
 * level. Prepare records the camera's resting position, and every shake returns there, so it has
 * to run before the first shake and again whenever that position changes. Delayed effects run as
 * tasks that Prepare cancels.
 */
#include "gameplay/scene/LevelFeedback.h"

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/audio/VibrationController.h"
#include "core/effects/ParticleSpawner.h"
#include "gameplay/effects/GameplayPoolController.h"
#include "gameplay/match/PairMatchController.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr float StartEffectsDelay = 0.25f;
constexpr float PreviewVibrationDelay = 0.1f;

constexpr float ShakeSeconds = 0.16f;
constexpr float ShakeStrength = 0.12f;
constexpr int ShakeVibrato = 80;

constexpr float FlashAlpha = 0.3f;
constexpr float FlashSeconds = 0.35f;

constexpr float ConfettiSeconds = 4;
// The two cannons mirror each other across x = 0, with opposite turns about the second angle.
constexpr struct {
    Vec3 position, angles;
} ConfettiCannons[] = {{{-4.5f, 1, 13}, {-45, 45, 45}}, {{4.5f, 1, 13}, {-45, -45, 45}}};

// Taking the vibration as a member pointer keeps the player's setting checked in one place for
// every kind.
void Vibrate(void (VibrationController::*kind)()) {
    if (Controllers().UserController->GetIsVibrationActive()) (Controllers().VibrationController->*kind)();
}

void PlaySound(const char* clip) {
    Controllers().AudioController->PlaySoundOneShot(clip);
}

}  // namespace

void LevelFeedback::OnCreate() {
    Canvas::Create(GetNode(), CanvasLayer::Scene, "StartFlashing")
        ->Add(Panel(PanelStyle::Flat(Color::White())).Cover().NoInput().Hidden().Bind(_startFlashing));
}

void LevelFeedback::Prepare() {
    StopAllTasks();
    // The shake must end before the position is read, or a shaken offset would become the resting
    // position.
    StopShakeScreenSequence(true);
    _cameraInitialPosition = _camera.Position();
}

void LevelFeedback::StartGameFlashing(bool itemsGrounded) {
    After(itemsGrounded ? 0 : StartEffectsDelay, [this, itemsGrounded] {
        StartShakeScreenSequence();
        if (itemsGrounded) _board.LightlyBumpPairMatchItems();
        Flash();
    });
}

void LevelFeedback::Flash() {
    // An earlier fade is dropped first, so it cannot lower the alpha or hide the panel during the
    // new flash.
    _startFlashing->KillTweens();
    _startFlashing->SetVisible(true);
    _startFlashing->SetAlpha(FlashAlpha);
    _startFlashing->TweenAlpha(0, FlashSeconds).Unscaled().OnComplete(this, [this] {
        _startFlashing->SetVisible(false);
    });
}

void LevelFeedback::PlayEffectsAfterDelay(float delay) {
    // While one run is pending, further calls are dropped, so they neither stack nor restart the
    // delay.
    if (_screenEffects.IsRunning()) return;
    _screenEffects = After(delay, [this] {
        Vibrate(&VibrationController::VibrateHeavy);
        StartShakeScreenSequence();
        _board.LightlyBumpPairMatchItems();
    });
}

void LevelFeedback::StartShakeScreenSequence(Action onComplete) {
    // Shakes never overlap: the running one is ended and the camera put back before a new one
    // starts from there.
    StopShakeScreenSequence(true);
    _shake = _camera.ShakePosition(Vec3(ShakeStrength), ShakeSeconds, ShakeVibrato).Ease(Ease::OutQuad);
    _shake.OnComplete(this, [this, onComplete] {
        _camera.SetPosition(_cameraInitialPosition);
        onComplete();
    });
}

void LevelFeedback::StopShakeScreenSequence(bool completeSequence) {
    if (!_shake.IsActive()) return;
    _shake.Kill(completeSequence);
    // Restored explicitly, because a shake killed without completing may leave the camera off its
    // place.
    _camera.SetPosition(_cameraInitialPosition);
}

void LevelFeedback::OnPreviewStarted() {
    After(PreviewVibrationDelay, [] { Vibrate(&VibrationController::VibrateLight); });
}

void LevelFeedback::OnMatchDenied() {
    PlaySound(AudioController::MergeFailAudioClip);
    Vibrate(&VibrationController::StartVibrateFail);
}

void LevelFeedback::OnMergeCompleted() {
    PlaySound(AudioController::MergeSuccessAudioClip);
    Vibrate(&VibrationController::VibrateSuccess);
}

void LevelFeedback::VibrateIfActive() {
    // At most one vibration per frame: the first call in frame 101 stores 101 and vibrates, and a
    // second call in that frame finds 101 and does nothing.
    if (std::exchange(_lastVibrationFrame, Time::Frame()) != Time::Frame())
        Vibrate(&VibrationController::VibrateDefault);
}

void LevelFeedback::PlayWinDiamondRewardConfettiParticles() {
    PlaySound(AudioController::WinAudioClip);
    _confetti.clear();
    for (const auto& [position, angles] : ConfettiCannons) {
        ParticleSpawner& confetti = _effects.Take(PooledEffect::ConfettiWithDiamonds, position, Euler(angles));
        confetti.PlayParticle(ConfettiSeconds);
        _confetti.emplace_back(confetti);
    }
}

void LevelFeedback::StopWinConfettiParticles() {
    // The list is emptied as it is taken, so a second call finds nothing to stop. Handles that no
    // longer hold a spawner are skipped.
    for (const auto& confetti : std::exchange(_confetti, {})) {
        if (confetti) confetti->StopParticle();
    }
}

}  // namespace tandix
