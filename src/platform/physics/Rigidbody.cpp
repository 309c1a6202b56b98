/*
 * Adds motion to a collider: velocity, forces, gravity, sleep and a smoothed pose for drawing.
 * Forces and torques change velocity at once, through setters that respect frozen axes and skip
 * kinematic bodies. `Physics` calls `BeforeStep` to record the pose and `AfterStep` to copy
 * Bullet's result to the node. `DrawCorrection` then blends the two poses for frames that fall
 * between steps.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/physics/BulletWorld.h"
#include "platform/physics/Physics.h"

namespace tandix {
namespace {

constexpr float SleepSpeed = 0.8f;
constexpr float SleepSpin = 1;
// A body that covers more than this in a step is swept, as a small sphere at its centre.
constexpr float SweptStep = 0.3f;
constexpr float SweptRadius = 0.1f;

btVector3 FreeAxes(const glm::bvec3& frozen) {
    return ToBullet(1.0f - Vec3(frozen));
}

}  // namespace

Rigidbody::Rigidbody(const Shape& shape, float mass) : Collider(shape), _mass(mass) {
    SetDamping(0.2f, 0.7f);
    Native().setSleepingThresholds(SleepSpeed, SleepSpin);
    Native().setCcdSweptSphereRadius(SweptRadius);
}

void Rigidbody::OnJoined() {
    // Picks up gravity that was changed for the whole world.
    SetUseGravity(_usesGravity);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _usesGravity = useGravity;
    Native().setGravity(ToBullet(useGravity ? Global<Physics>().Gravity() : Vec3(0)));
    WakeUp();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) return;
    // Must come before the flag is set, since the setters do nothing to a kinematic body.
    SetVelocity(Vec3(0));
    SetAngularVelocity(Vec3(0));
    _isKinematic = isKinematic;
    _righting.seconds = 0;
    // The new mass, 0 or `_mass`, takes effect by joining again; with 0 Bullet treats the body as
    // static.
    Rejoin();
}

void Rigidbody::SetCollisionDetection(CollisionDetection mode) {
    // 0 turns sweeping off. With a step of 0.02 s, for example, 0.3 units means sweeping above 15
    // units a second.
    Native().setCcdMotionThreshold(mode == CollisionDetection::Discrete ? 0 : SweptStep);
}

void Rigidbody::SetConstraints(const RigidbodyConstraints& constraints) {
    Native().setLinearFactor(FreeAxes(constraints.position));
    Native().setAngularFactor(FreeAxes(constraints.rotation));
    // Setting both again strips the motion along and about axes that are now frozen.
    SetVelocity(Velocity());
    SetAngularVelocity(AngularVelocity());
}

void Rigidbody::SetDamping(float linear, float angular) {
    Native().setDamping(linear, angular);
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(Native().getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (_isKinematic) return;
    Native().setLinearVelocity(ToBullet(ClampLength(velocity, maxSpeed)) * Native().getLinearFactor());
    WakeUp();
}

Vec3 Rigidbody::AngularVelocity() const {
    return FromBullet(Native().getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (_isKinematic) return;
    Native().setAngularVelocity(ToBullet(velocity) * Native().getAngularFactor());
    WakeUp();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    const bool isByMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    const bool isGradual = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    // With a step of 0.02 s and a mass of 2, a Force of 10 adds 10 / 2 * 0.02 = 0.1 to the speed,
    // and an Impulse of 10 adds 5.
    SetVelocity(Velocity() + force / (isByMass ? _mass : 1) * (isGradual ? Time::FixedDelta : 1));
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    const bool isByMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    const bool isGradual = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const Vec3 spin = isByMass ? FromBullet(Native().getInvInertiaTensorWorld() * ToBullet(torque)) : torque;
    SetAngularVelocity(AngularVelocity() + spin * (isGradual ? Time::FixedDelta : 1));
}

void Rigidbody::RightItself(const SelfRighting& righting) {
    _righting = righting;
    WakeUp();
}

void Rigidbody::SetSleepThresholds(float speed, float spin) {
    Native().setSleepingThresholds(speed, spin);
}

bool Rigidbody::IsSleeping() const {
    return !Native().isActive();
}

void Rigidbody::Sleep() {
    if (_isKinematic) return;
    // Set directly, because `SetVelocity` would wake the body.
    Native().setLinearVelocity(btVector3(0, 0, 0));
    Native().setAngularVelocity(btVector3(0, 0, 0));
    Native().setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    Native().activate();
}

void Rigidbody::BeforeStep() {
    if (_isKinematic) return;
    if (_righting.seconds > 0) TurnFaceUp();
    _previousPosition = FromBullet(Native().getCenterOfMassPosition());
    _previousRotation = FromBullet(Native().getOrientation());
    _wasAwake = !IsSleeping();
}

void Rigidbody::AfterStep() {
    // Bullet can put a body to sleep in the same step that last moved it.
    _isGliding = !_isKinematic && (_wasAwake || !IsSleeping());
    if (!_isGliding) return;
    // Gravity and collisions may have pushed it past the limit. `SetVelocity` is avoided here too,
    // as the body may just have fallen asleep.
    Native().setLinearVelocity(ToBullet(ClampLength(Velocity(), maxSpeed)));
    MoveNodeToBody();
}

void Rigidbody::TurnFaceUp() {
    _righting.seconds -= Time::FixedDelta;
    Vec3 face = FromBullet(Native().getWorldTransform().getBasis() * ToBullet(_righting.face));
    if (_righting.eitherFace && glm::dot(face, _righting.up) < 0) face = -face;
    // The push grows with the sine of the angle left: edge-on, it is 80 * 0.02 = 1.6 radians a
    // second for a step of 0.02 s. With 0.88 of the spin kept, even a full push levels off at 1.6
    // * 0.88 / 0.12, about 11.7.
    const Vec3 turn = glm::cross(face, _righting.up) * _righting.acceleration * Time::FixedDelta;
    // This also wakes the body in each step while the seconds last.
    SetAngularVelocity((AngularVelocity() + turn) * _righting.spinKeptPerStep);
}

Mat4 Rigidbody::DrawCorrection() const {
    if (!_isGliding || WasNodeMoved()) return Mat4(1);
    const float fraction = Time::FixedStepFraction();
    const Vec3 position = GetNode().Position();
    const Quat rotation = GetNode().Rotation();
    const Mat4 turnBack = glm::mat4_cast(Lerp(_previousRotation, rotation, fraction) * glm::conjugate(rotation));
    // Read from the right: moves the node's position to the origin, turns it back, and moves it to
    // the blended position. From x = 2 to x = 3 at a fraction of 0.25, that is 2.25.
    return glm::translate(glm::translate(Mat4(1), Lerp(_previousPosition, position, fraction)) * turnBack, -position);
}

}  // namespace tandix
