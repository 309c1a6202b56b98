/*
 * Drives a pinata that hangs from a simulated rope, together with its shadow and the broom that
 * strikes it. Show wakes the physics and starts a task that keeps the shadow under the body; from
 * then on each hit plays its effects and pushes the body, while the fixed step turns it back
 * towards upright. SetPinataState picks the visual whose animator the hit and break animations
 * use. DecomposeRope freezes the physics and hands the rope back to the party for later use, after
 * which Show must run again before the fixed step has any effect.
 */
#include "events/pinata/PinataRopeController.h"

#include <cmath>

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/support/SupportLogController.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/pinata/PinataSkinController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rope.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"
#include "platform/ui/widgets/ModelWidget.h"

namespace tandix {
namespace {

// A tilt of up to this much to either side gets no pull, only damping.
constexpr float DeadZone = 12;  // degrees
/// The spring's pull in radians a second squared for each unit of its degree-based formula.
constexpr float SpringUnit = 0.06f * Pi / 180;

}  // namespace

// The shipped asset. Its rope comes down 100 units and its shadow 90 as the view zooms in: with a drop of 400 the
// pinata, as large as it hangs here, would come to lie over the tap bar's line and its rope would end in mid-air below
// the bunting.
PinataRopeConfig& PinataRopeConfig::Shared() {
    // Built once, at the first call, and handed out as a mutable reference: a change made through
    // it, such as the flipped direction in ApplyForce, is seen by every later caller.
    static PinataRopeConfig shared = [] {
        PinataRopeConfig shipped;
        shipped.DownYPosition = -900;
        shipped.BreakShadowPos = -366;
        return shipped;
    }();
    return shared;
}

// The body and the rope are used without a check, so both must be set; the particle parts may be
// null.
PinataRopeController::PinataRopeController(Parts parts) : _parts(std::move(parts)) {}

// Also revives a rope that DecomposeRope froze: the body is dynamic and the rope simulated again,
// then the rest shape and zero velocities clear what an earlier showing left. The broom's animator
// and widget may be null.
void PinataRopeController::Show(PinataPartySystem& progressData, ModelWidget& view, Widget& shadow,
                                Animator* broomAnimator, Widget* broomWithShadow) {
    _isActive = true;
    _progressData = &progressData;
    _view = &view;
    _shadow = &shadow;
    _broomAnimator = broomAnimator;
    _broomWithShadow = broomWithShadow;
    SetActive(true);
    _parts.body->SetKinematic(false);
    _parts.rope->SetSimulated(true);
    _parts.rope->ResetToRestShape();
    _parts.body->SetVelocity(Vec3(0));
    _parts.body->SetAngularVelocity(Vec3(0));
    shadow.SetOffset({shadow.GetOffset().x, PinataRopeConfig::Shared().DefaultShadowPos});
    // The earlier task ends first, so that two never move the shadow at once.
    _shadowFollow.Stop();
    _shadowFollow = Run(FollowShadow());
}

// An index outside the list hides every visual. Skins and particles are reset on the hidden ones
// too, so that nothing of an earlier break is left when one of them is shown later.
void PinataRopeController::SetPinataState(int index) {
    for (int i = 0; i < static_cast<int>(_parts.visuals.size()); ++i) {
        Node& visual = *_parts.visuals[i];
        if (i == index) {
            _currentAnimator = visual.Find<Animator>();
            if (_currentAnimator) _currentAnimator->Play("Idle");
        }
        if (auto* skin = visual.Find<PinataSkinController>()) skin->ResetPosition();
        if (auto* haptic = visual.Find<BroomHitHaptic>()) haptic->ResetParticles();
        visual.SetActive(i == index);
    }
}

// The body's place in the rope node's own frame, which is therefore the frame of the swing limits
// in ApplyForce.
Vec2 PinataRopeController::PinataOffset() const {
    return _parts.rope->GetNode().ToLocal(_parts.body->GetNode().Position());
}

float PinataRopeController::Tilt() const {
    const Quat q = _parts.body->GetNode().Rotation();
    // The turn about z alone, taken from the quaternion. It can come out anywhere within a full
    // turn either way, so the next lines bring it into 0 to 360 and then to the short way round:
    // -350 becomes 10, and 200 becomes -160.
    float degrees = glm::degrees(2 * std::atan2(q.z, q.w));
    degrees = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    return degrees > 180 ? degrees - 360 : degrees;
}

void PinataRopeController::AnimatePinata(bool isInBreakState) {
    if (isInBreakState) {
        AnimateStartBreak();
    } else {
        AnimateHit();
    }
}

void PinataRopeController::ApplyForce(bool isInBreakState) {
    AnimatePinata(isInBreakState);
    PinataRopeConfig& config = PinataRopeConfig::Shared();
    const float x = PinataOffset().x;
    const float min = isInBreakState ? config.BreakStateMinLimit : config.NormalMinLimit;
    const float max = isInBreakState ? config.BreakStateMaxLimit : config.NormalMaxLimit;
    // At or past a limit the push changes sides; in between it keeps its side. With limits of -2
    // and 2, an offset of 2 flips it and 1.9 does not. The side is kept in the shared config, so
    // the next hit starts from it.
    if (x >= max || x <= min) config.ForceDirection.x = -config.ForceDirection.x;
    // Stopped dead, then pushed afresh; the push wakes it, so that a sleeping pinata swings too.
    Rigidbody& body = *_parts.body;
    body.Sleep();
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
    body.AddForce(config.PinataForce * config.ForceDirection, ForceMode::Impulse);
}

// A cubic spring beyond a dead zone keeps the pinata from turning far from upright on its string.
void PinataRopeController::OnFixedStep() {
    // A kinematic body is held in place, as after DecomposeRope, and gets no torque.
    if (!_isActive || _parts.body->IsKinematic()) return;
    const float a = Tilt();
    float pull = 0;
    if (std::abs(a) > DeadZone) {
        // Measured from the edge of the dead zone, so the pull grows from zero instead of jumping
        // in. A tilt of 18 gives d = 6 and a pull of 6 * (2 * 2 + 1) = 30 times the stiffness,
        // against the tilt.
        const float d = a > 0 ? a - DeadZone : a + DeadZone;
        pull = d * ((d / 3) * (d / 3) + 1) * -springStiffness;
    }
    Rigidbody& body = *_parts.body;
    body.AddTorque({0, 0, pull * SpringUnit}, ForceMode::Acceleration);
    // Damping applies inside the dead zone as well, so that small swings die down too.
    body.SetAngularVelocity(body.AngularVelocity() * (1 - dampingFactor * Time::FixedDelta));
}

// Runs once a frame until the shadow or the view is gone, or the task is stopped.
Task PinataRopeController::FollowShadow() {
    if (_shadow) _shadow->SetVisible(true);
    while (_shadow && _view) {
        Camera& camera = _view->GetCamera();
        const RenderTarget* target = camera.Target();
        // Where the frame draws the body, between its last two steps, so that the shadow glides with it.
        const Rigidbody& body = *_parts.body;
        const Vec2 pixel = camera.WorldToScreen(Vec3(body.DrawCorrection() * Vec4(body.GetNode().Position(), 1)));
        const Vec2 pixels = target ? Vec2(target->Width(), target->Height()) : Vec2(1);
        // Pixels over the target's size give a fraction of the screen, which the canvas box turns
        // into canvas units: pixel 540 of 1080 is 0.5, the middle.
        const Vec2 canvas = _view->CanvasBox().At(pixel / pixels);
        Widget* parent = _shadow->GetNode().Parent() ? _shadow->GetNode().Parent()->Find<Widget>() : nullptr;
        const float x = parent ? parent->CanvasToLocal(canvas).x : canvas.x;
        // Only x follows the body; the height stays as it was set elsewhere.
        _shadow->SetOffset({x, _shadow->GetOffset().y});
        co_await Frames(1);
    }
}

void PinataRopeController::StopFollowingShadow() {
    if (_shadow) _shadow->SetVisible(false);
    _shadowFollow.Stop();
}

// The shadow moves from 0.2 to 0.3 seconds, the rope from 0.2 to 0.6, and the scale from 0.5 to
// 1.0. The scale starts from the one at the time of the call, not from a fixed size.
void PinataRopeController::ZoomPinata() {
    GetNode().KillTweens();
    const PinataRopeConfig& config = PinataRopeConfig::Shared();
    // The view grows by a fifth as it zooms in; the rope shrinks a little against it, so the pinata stays whole.
    GetNode().TweenScale(GetNode().LocalScale() * 0.96f, 0.5f).Delay(0.5f).Unscaled();
    if (_shadow)
        _shadow->GetNode().TweenLocalMoveY(config.BreakShadowPos, 0.1f).Delay(0.2f).Ease(Ease::Linear).Unscaled();
    // The rope rests at the stage's origin, which is `PinataRopePosition` in the canvas frame.
    const float down =
        (config.DownYPosition - PinataPartyViewConfigs::Shipped().PinataRopePosition.y) * _stageUnitsPerCanvas;
    // With a rest height of -800, the shipped -900 is a move of -100 canvas units, converted here
    // to stage units.
    GetNode().TweenLocalMoveY(down, 0.4f).Delay(0.2f).Ease(Ease::Linear).Unscaled();
}

void PinataRopeController::DecomposeRope() {
    if (!_isActive) return;
    try {
        // Cleared first, so that a second call returns at once and the fixed step leaves the body
        // alone. It stays cleared if a later step throws.
        _isActive = false;
        _shadowFollow.Stop();
        _parts.rope->SetSimulated(false);
        _parts.body->SetKinematic(true);
        // Comes last, so that the party keeps a rope that is already at a standstill.
        if (_progressData) _progressData->PreservePinataRope();
    } catch (const std::exception& error) {
        Log::Error("Pinata rope release failed: {}", error.what());
        if (ControllerManager::Instance() && Controllers().SupportLogController)
            Controllers().SupportLogController->Log(fmt::format("Pinata rope release failed: {}", error.what()),
                                                    "PinataRopeController");
    }
}

void PinataRopeController::AnimateHit() {
    if (_parts.hitParticle) _parts.hitParticle->Play();
    if (_currentAnimator) _currentAnimator->Play(Random::Range(0, 2) == 0 ? "Hit1" : "Hit2");
    // A slightly different pitch each time keeps quick hits from sounding the same.
    Sound(Sounds::PinataHit, Random::Range(0.92f, 1.08f));
}

void PinataRopeController::AnimateStartBreak() {
    if (_broomAnimator) {
        // AnimateBroomDefault switches off both the animator and its node. Only the animator is
        // switched on here; the node is left to AnimateBroomBreak.
        _broomAnimator->SetEnabled(true);
        _broomAnimator->Play(Random::Range(0, 2) == 0 ? "BatHit1" : "BatHit2");
    }
    if (_parts.breakStateParticle) _parts.breakStateParticle->Play();
    if (_currentAnimator) _currentAnimator->Play("StartBreak");
    Sound(Sounds::HammerHit, Random::Range(0.95f, 1.1f));
    Sound(Sounds::PinataHit, Random::Range(0.8f, 0.9f));
}

void PinataRopeController::PlayBreakAnimation() {
    if (_parts.hitParticle) _parts.hitParticle->Stop();
    if (_parts.breakStateParticle) _parts.breakStateParticle->Stop();
    if (_parts.breakBurst) {
        // The body may be in mid-swing, so the burst is moved to where it is now before it plays.
        _parts.breakBurst->GetNode().SetPosition(_parts.body->GetNode().Position());
        _parts.breakBurst->Play();
    }
    if (_currentAnimator) _currentAnimator->Play("Break");
    Sound(Sounds::PinataBreak);
}

// The look and sound of a hit in the break state, without the push that ApplyForce adds.
void PinataRopeController::StartBreakAnimation() {
    AnimateStartBreak();
}

void PinataRopeController::AnimateBroomBreak() {
    // The still broom gives way to the animated one.
    if (_broomWithShadow) _broomWithShadow->SetVisible(false);
    if (_broomAnimator) {
        _broomAnimator->SetEnabled(true);
        _broomAnimator->GetNode().SetActive(true);
    }
}

void PinataRopeController::AnimateBroomDefault() {
    if (!_broomAnimator) return;
    _broomAnimator->GetNode().SetActive(false);
    _broomAnimator->SetEnabled(false);
}

// Unlike StopFollowingShadow, this leaves the shadow's visibility alone. Its tweens are ended here
// because the shadow comes from the view and is not part of the rope.
void PinataRopeController::OnDisable() {
    _shadowFollow.Stop();
    if (_shadow) _shadow->KillTweens();
}

void PinataRopeController::Sound(const char* clip, float pitch) const {
    // Without an audio controller the sound is skipped and the animation around it goes on.
    if (ControllerManager::Instance() && Controllers().AudioController)
        Controllers().AudioController->PlaySoundOneShot(clip, pitch);
}

}  // namespace tandix
