#pragma once

#include <vector>

#include "platform/physics2d/Physics2D.h"
#include "platform/runtime/Component.h"

namespace tandix {

enum class BodyKind2D { Static, Kinematic, Dynamic };

/// One collider of a body, placed relative to it. A trigger reports who enters and leaves but stops nothing.
struct Shape2D {
    enum class Kind { Box, Circle, Capsule };

    Kind kind = Kind::Box;
    Vec2 size{1};  // a box's width and height; a circle's diameter in x; a capsule's width and height (upright)
    Vec2 offset{0};
    float angle = 0;
    bool isTrigger = false;
    float friction = 0.2f;
    float restitution = 0;
    float density = 1;
};

struct Collision2D {
    Body2D* other = nullptr;
    Vec2 point{0};
    Vec2 normal{0};  // from this body towards the other
    Vec2 relativeVelocity{0};
};

/// A body of the flat physics worlds on this node. Static and kinematic bodies follow the node; a dynamic body moves
/// the node. A deactivated node's body is left out of the world.
class Body2D : public Component {
public:
    explicit Body2D(BodyKind2D kind = BodyKind2D::Dynamic, Plane2D plane = Plane2D::Wall);
    ~Body2D() override;

    Plane2D GetPlane() const { return _plane; }
    BodyKind2D Kind() const { return _kind; }
    void SetKind(BodyKind2D kind);
    void AddShape(const Shape2D& shape);
    /// Replaces every collider.
    void SetShapes(std::vector<Shape2D> shapes);
    const std::vector<Shape2D>& Shapes() const { return _shapes; }

    /// Colliders that are off meet nothing and are found by no query.
    void SetCollidersEnabled(bool enabled);
    bool AreCollidersEnabled() const { return _areCollidersEnabled; }
    /// A body that is not simulated neither moves nor meets anything.
    void SetSimulated(bool simulated);
    bool IsSimulated() const { return _isSimulated; }

    Vec2 Position() const;
    float Angle() const;
    /// Moves it at once.
    void SetPosition(Vec2 position);
    void SetAngle(float degrees);
    /// A kinematic move: the body travels there during the next step, pushing what is in the way.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees a second
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force);
    void AddForceAtPosition(Vec2 force, Vec2 position);
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);
    void AddAngularImpulse(float impulse);
    void SetGravityScale(float scale);
    void SetLinearDamping(float damping);
    void SetFixedRotation(bool fixed);
    void SetFrozenX(bool frozen) { _isXFrozen = frozen; }
    /// A body frozen in place is moved only through its node: what it meets does not shove it, and its own
    /// velocity is dropped at each step.
    void SetPositionFrozen(bool frozen) { _isPositionFrozen = frozen; }
    bool IsPositionFrozen() const { return _isPositionFrozen; }
    void SetBullet(bool bullet);
    void SetMass(float mass);
    float Mass() const;

    Event<Body2D&> OnTriggerEnter;
    Event<Body2D&> OnTriggerExit;
    Event<const Collision2D&> OnCollisionEnter;

    struct Native;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;

    void Build();
    void Unbuild();
    void BuildShapes();
    void PullFromNode();
    void PushToNode();
    Vec2 NodePoint() const;
    float NodeAngle() const;

    BodyKind2D _kind;
    Plane2D _plane;
    std::vector<Shape2D> _shapes;
    std::unique_ptr<Native> _native;
    bool _areCollidersEnabled = true;
    bool _isSimulated = true;
    bool _isXFrozen = false;
    bool _isPositionFrozen = false;
    float _gravityScale = 1, _linearDamping = 0, _mass = 0;
    bool _isFixedRotation = false, _isBullet = false;
    unsigned _seenVersion = ~0u;
    std::optional<Vec2> _moveTarget;
    std::optional<float> _turnTarget;
    int _layer = -1;
};

}  // namespace tandix
