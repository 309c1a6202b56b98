#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

class btPoint2PointConstraint;

namespace tandix {

class Rigidbody;

/// Holds a point of the body on its node to a point of another body, like a ball and socket: both may turn about
/// it freely. The two bodies no longer bump into each other. It holds only while both bodies are in the world, and
/// takes hold again at the next step when they come back.
class Joint : public Component {
public:
    /// Anchors are in world units, in each body's own frame (they turn with it, but its node's scale leaves them be).
    Joint(Handle<Rigidbody> other, Vec3 anchor, Vec3 otherAnchor);
    ~Joint() override;

    bool IsHolding() const { return _isInWorld; }
    Rigidbody* Other() const { return _other; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    Rigidbody* Own() const;
    /// Both bodies are in the world.
    bool CanHold() const;
    void Hold();
    void Let();
    bool Touches(const class Collider& collider) const;

    Handle<Rigidbody> _other;
    Vec3 _anchor, _otherAnchor;
    std::unique_ptr<btPoint2PointConstraint> _constraint;
    bool _isInWorld = false;
};

}  // namespace tandix
