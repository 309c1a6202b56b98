#pragma once

#include <vector>

#include "platform/runtime/Component.h"

namespace tandix {

class GameplayPoolController;
class PairMatchController;
class ParticleSpawner;
class Widget;

/// What the player feels of a level: the camera's shake, the opening flash, sounds, vibrations and the confetti.
class LevelFeedback : public Component {
public:
    LevelFeedback(Node& camera, PairMatchController& board, GameplayPoolController& effects)
        : _camera(camera), _board(board), _effects(effects) {}

    /// Ends whatever still runs from an earlier attempt.
    void Prepare();

    /// `itemsGrounded` says that the items have landed already, while a booster was at work.
    void StartGameFlashing(bool itemsGrounded);
    /// The jolt with which play resumes. Does nothing while one is pending.
    void PlayEffectsAfterDelay(float delay);
    void StopScreenEffectsCoroutine() { _screenEffects.Stop(); }

    /// Replaces a shake that is under way.
    void StartShakeScreenSequence(Action onComplete = {});
    void StopShakeScreenSequence(bool completeSequence);

    void OnPreviewStarted();
    void OnMatchDenied();
    void OnMergeCompleted();
    /// At most once a frame.
    void VibrateIfActive();

    void PlayWinDiamondRewardConfettiParticles();
    void StopWinConfettiParticles();

private:
    void OnCreate() override;
    void Flash();

    Node& _camera;
    PairMatchController& _board;
    GameplayPoolController& _effects;

    Vec3 _cameraInitialPosition{0};
    Tween _shake;
    TaskHandle _screenEffects;
    int64_t _lastVibrationFrame = -1;
    Handle<Widget> _startFlashing;
    std::vector<Handle<ParticleSpawner>> _confetti;
};

}  // namespace tandix
