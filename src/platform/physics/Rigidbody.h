#pragma once

#include "platform/physics/Collider.h"
#include "platform/render/PoseSmoother.h"

namespace tandix {

/// Force and Acceleration last for the next step; the other two act at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
/// Both continuous modes keep a fast body from passing through others.
enum class CollisionDetection { Discrete, ContinuousDynamic, ContinuousSpeculative };

/// The world axes along and about which a body is held still.
struct RigidbodyConstraints {
    glm::bvec3 position{false};
    glm::bvec3 rotation{false};

    static RigidbodyConstraints None() { return {}; }
    static RigidbodyConstraints FreezeRotation() { return {.rotation = glm::bvec3(true)}; }
    static RigidbodyConstraints FreezeAll() { return {glm::bvec3(true), glm::bvec3(true)}; }
};

/// Turns a flat body face up, like a weighted toy.
struct SelfRighting {
    Vec3 face{0, 0, -1};          // in the body's own space
    bool eitherFace = true;       // its back will do when that is nearer
    Vec3 up{0, 0.966f, -0.259f};  // leaning 15 degrees towards the camera
    float acceleration = 80;      // radians a second squared, when edge-on
    float spinKeptPerStep = 0.88f;
    float seconds = 1.8f;
};

/// A collider that physics moves. Its node holds the pose of the latest step, and frames show it between the last
/// two. Moving the node by hand puts the body there at once, keeping its velocity.
class Rigidbody : public Collider, public PoseSmoother {
public:
    explicit Rigidbody(const Shape& shape, float mass = 1);

    float maxSpeed = 30;  // units a second

    void SetUseGravity(bool useGravity);
    bool UsesGravity() const { return _usesGravity; }
    /// A kinematic body only goes where its node is put; it has no velocity and ignores forces.
    void SetKinematic(bool isKinematic);
    bool IsKinematic() const { return _isKinematic; }
    void SetCollisionDetection(CollisionDetection mode);
    void SetConstraints(const RigidbodyConstraints& constraints);
    /// The shares of speed and spin lost in a second.
    void SetDamping(float linear, float angular);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;  // radians a second
    void SetAngularVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// About the world axes; by mass means through the body's inertia.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Call it on a drop or a throw.
    void RightItself(const SelfRighting& righting = {});

    /// It falls asleep after half a second below both, in units and radians a second.
    void SetSleepThresholds(float speed, float spin);
    bool IsSleeping() const;
    /// Stops it dead until something wakes it: a force, a velocity set by hand, or another body.
    void Sleep();
    void WakeUp();

    Mat4 DrawCorrection() const override;

private:
    friend class Physics;

    float SimulatedMass() const override { return _isKinematic ? 0 : _mass; }
    void OnPlaced() override { _isGliding = false; }
    void OnJoined() override;

    void BeforeStep();
    void AfterStep();
    void TurnFaceUp();

    float _mass;
    bool _usesGravity = true;
    bool _isKinematic = false;
    SelfRighting _righting{.seconds = 0};  // its seconds count down

    bool _wasAwake = false;
    bool _isGliding = false;  // the last step moved it, from the pose below
    Vec3 _previousPosition{0};
    Quat _previousRotation = NoRotation;
};

}  // namespace tandix
