#pragma once

#include <memory>

#include "platform/physics/Shape.h"
#include "platform/runtime/Component.h"

class btCollisionShape;
class btRigidBody;

namespace tandix {

/// A solid that bodies bump into and casts hit, on its node's layer. It goes wherever its node is put, and pushes
/// bodies out of its way. For one that falls, see `Rigidbody`; for one that only notices, `Trigger`.
class Collider : public Component {
public:
    explicit Collider(const Shape& shape, float friction = 0.5f);
    ~Collider() override;

    /// While off, nothing touches or hits it. A body still falls.
    void SetColliderEnabled(bool enabled);
    bool IsColliderEnabled() const { return _isColliderEnabled; }
    /// Friction and bounciness between two solids are the products of theirs.
    void SetFriction(float friction);
    void SetBounciness(float bounciness);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// 0 for all that physics does not move.
    virtual float SimulatedMass() const { return 0; }
    virtual bool IsSolid() const { return true; }
    /// The node was moved by something else than physics.
    virtual void OnPlaced() {}
    /// It has been put into the world, anew after any change of its settings.
    virtual void OnJoined() {}

    btRigidBody& Native() const { return *_body; }
    void Rejoin();
    bool WasNodeMoved() const { return GetNode().TransformVersion() != _knownTransform; }
    /// Catches up with the node's pose, scale and layer.
    void FollowNode();
    void MoveNodeToBody();

private:
    friend class Joint;
    friend class Physics;

    void Join();
    void Leave();
    void CopyPoseFromNode();
    void RefreshInertia();
    void WakeNeighbours();

    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btRigidBody> _body;
    bool _isColliderEnabled = true;
    bool _isInWorld = false;
    unsigned _knownTransform = 0;
    int _knownLayer = 0;
};

}  // namespace tandix
