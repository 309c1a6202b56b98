#pragma once

#include <vector>

#include "events/pinata/PinataViewConfigs.h"
#include "platform/runtime/Component.h"

namespace tandix {

class Animator;
class ModelWidget;
class ParticleSystem;
class PinataPartySystem;
class Rigidbody;
class Rope;
class Widget;

/// The hanging pinata: a body of the 3D world on a rope of joined links, one model per pinata, its paper bursts,
/// and the shadow on the ground of the screen that slides under it. A tap pushes it; in break mode the broom hits
/// it; when the tap bar fills it breaks. Made once by the party and kept across popups and scenes.
class PinataRopeController : public Component, public IPinataBreakAnimation {
public:
    struct Parts {
        Rope* rope = nullptr;
        Rigidbody* body = nullptr;
        std::vector<Node*> visuals;  // index = pinata index
        ParticleSystem* hitParticle = nullptr;
        ParticleSystem* breakStateParticle = nullptr;
        ParticleSystem* breakBurst = nullptr;
    };

    explicit PinataRopeController(Parts parts);

    float springStiffness = 150;
    float dampingFactor = 1;  // share of the spin lost a second

    /// Hangs it still, starts the rope, and has the shadow follow it. `view` draws the stage the rope hangs in.
    void Show(PinataPartySystem& progressData, ModelWidget& view, Widget& shadow, Animator* broomAnimator,
              Widget* broomWithShadow);
    /// Shows that pinata alone, whole; past the last one, none.
    void SetPinataState(int index);
    /// A push, with its hit or the broom's.
    void ApplyForce(bool isInBreakState);
    Node& GetRopeObject() { return GetNode(); }
    void StopFollowingShadow();
    /// The rope comes down and the camera moves in, for breaking.
    void ZoomPinata();
    /// How the canvas units of the view's frame measure in the stage, as the view frames it.
    void SetStageUnitsPerCanvas(float units) { _stageUnitsPerCanvas = units; }
    IPinataBreakAnimation& GetPinataBreakAnimation() { return *this; }
    /// The broom's blow or a plain hit, as a tap in that state plays them, without the push.
    void AnimatePinata(bool isInBreakState);
    /// Takes it out of the solver and gives it back to the party; once per `Show`.
    void DecomposeRope();

    void PlayBreakAnimation() override;
    void StopBreakAnimation() override {}
    void StartBreakAnimation() override;
    void AnimateBroomBreak() override;
    void AnimateBroomDefault() override;

    bool IsActive() const { return _isActive; }
    /// Where the pinata hangs now, beside the top of its rope, in stage units.
    Vec2 PinataOffset() const;
    Rigidbody& Body() const { return *_parts.body; }
    Animator* CurrentAnimator() const { return _currentAnimator; }
    /// Degrees about the view axis, in (-180, 180].
    float Tilt() const;

private:
    void OnFixedStep() override;
    void OnDisable() override;
    Task FollowShadow();
    void AnimateHit();
    void AnimateStartBreak();
    void Sound(const char* clip, float pitch = 1) const;

    Parts _parts;
    bool _isActive = false;
    PinataPartySystem* _progressData = nullptr;
    Handle<ModelWidget> _view;
    Handle<Widget> _shadow;
    Handle<Animator> _currentAnimator, _broomAnimator;
    Handle<Widget> _broomWithShadow;
    TaskHandle _shadowFollow;
    float _stageUnitsPerCanvas = 0;
};

}  // namespace tandix
