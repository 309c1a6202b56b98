/*
 * Keeps a Bullet body in line with the node it belongs to. Enabling lists it with `Physics` and
 * puts it into the world; disabling undoes both. Bullet sorts a body by layer and mass as it is
 * added, so a change to these takes it out and puts it in again. `FollowNode` copies a moved node
 * into the body before steps and casts, and `MoveNodeToBody` carries a step's result the other
 * way.
 */
#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletWorld.h"
#include "platform/physics/Physics.h"

namespace tandix {
namespace {

constexpr float HullMargin = 0.02f;
constexpr float SmallestScale = 0.01f;
constexpr float WakeReach = 0.1f;

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
    const Vec3 half = shape.size / 2.0f;
    switch (shape.kind) {
        case Shape::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(half));
        case Shape::Kind::Sphere: return std::make_unique<btSphereShape>(half.x);
        // Bullet wants the height without the round ends: a size of (1, 3, 1) gives a radius of
        // 0.5 and a height of (1.5 - 0.5) * 2 = 2. One no taller than it is wide becomes a sphere.
        case Shape::Kind::Capsule: return std::make_unique<btCapsuleShape>(half.x, std::max(half.y - half.x, 0.0f) * 2);
        case Shape::Kind::Hull: break;
    }
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(HullMargin);
    for (const Vec3& point : shape.points) hull->addPoint(ToBullet(point), false);
    if (shape.points.empty()) hull->addPoint({0, 0, 0}, false);
    hull->recalcLocalAabb();
    return hull;
}

struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

}  // namespace

Collider::Collider(const Shape& shape, float friction)
    : _shape(MakeShape(shape)), _body(std::make_unique<btRigidBody>(0, nullptr, _shape.get())) {
    // `MakeHit` casts this pointer back to a `Collider*`, so it must be stored as exactly that
    // type.
    _body->setUserPointer(this);
    // Otherwise adding the body would overwrite its gravity with the world's; `Rigidbody` sets its
    // own.
    _body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    SetFriction(friction);
}

Collider::~Collider() = default;

void Collider::SetColliderEnabled(bool enabled) {
    if (std::exchange(_isColliderEnabled, enabled) != enabled) Rejoin();
}

void Collider::SetFriction(float friction) {
    _body->setFriction(friction);
}

void Collider::SetBounciness(float bounciness) {
    _body->setRestitution(bounciness);
}

void Collider::OnEnable() {
    Global<Physics>().List(*this);
    Join();
}

void Collider::OnDisable() {
    Leave();
    Global<Physics>().Unlist(*this);
}

void Collider::Rejoin() {
    if (!_isInWorld) return;
    Leave();
    Join();
}

// Bullet's group is the layer, which is also what casts look for; its mask is the layers that this one pushes against.
void Collider::Join() {
    Physics& physics = Global<Physics>();
    _knownLayer = GetNode().Layer();
    // Group 0 hides it from casts as well as collisions, while one that is not solid keeps its
    // group and can still be hit by casts.
    const uint32_t group = _isColliderEnabled ? LayerMask(_knownLayer) : 0;
    const uint32_t mask = IsSolid() ? physics._collidesWith[_knownLayer] : 0;
    CopyPoseFromNode();
    // Mass must be set before the body is added, as that is when Bullet files it as static or
    // moving.
    RefreshInertia();
    _body->forceActivationState(ACTIVE_TAG);
    _body->setDeactivationTime(0);
    physics._world->Get().addRigidBody(_body.get(), static_cast<int>(group), static_cast<int>(mask));
    _isInWorld = true;
    // This needs the broadphase handle, which exists only while the body is in the world; `Leave`
    // therefore wakes before it removes.
    WakeNeighbours();
    OnJoined();
}

void Collider::Leave() {
    Global<Physics>().LetJointsOf(*this);
    WakeNeighbours();
    Global<Physics>()._world->Get().removeRigidBody(_body.get());
    _isInWorld = false;
}

void Collider::FollowNode() {
    if (GetNode().Layer() != _knownLayer) return Rejoin();
    if (!WasNodeMoved()) return;
    // Once around the old place, for what rested on it, and again below around the new one.
    WakeNeighbours();
    CopyPoseFromNode();
    Global<Physics>()._world->Get().updateSingleAabb(_body.get());
    _body->activate();
    WakeNeighbours();
}

void Collider::CopyPoseFromNode() {
    const Node& node = GetNode();
    // Mirrored and flat scales become usable sizes: (-2, 0, 1) turns into (2, 0.01, 1).
    const btVector3 scale = ToBullet(glm::max(glm::abs(node.WorldScale()), SmallestScale));
    if (scale != _shape->getLocalScaling()) {
        _shape->setLocalScaling(scale);
        RefreshInertia();
    }
    _body->setCenterOfMassTransform(btTransform(ToBullet(node.Rotation()), ToBullet(node.Position())));
    _knownTransform = node.TransformVersion();
    OnPlaced();
}

void Collider::MoveNodeToBody() {
    Node& node = GetNode();
    node.SetPosition(FromBullet(_body->getCenterOfMassPosition()));
    node.SetRotation(FromBullet(_body->getOrientation()));
    // Read after the setters, so that `FollowNode` does not take this move for one made by hand.
    _knownTransform = node.TransformVersion();
}

void Collider::RefreshInertia() {
    const float mass = SimulatedMass();
    btVector3 inertia(0, 0, 0);
    if (mass > 0) _shape->calculateLocalInertia(mass, inertia);
    _body->setMassProps(mass, inertia);
    _body->updateInertiaTensor();
}

// Sleeping bodies notice neither that their support has gone nor that a wall has moved into them.
void Collider::WakeNeighbours() {
    const btBroadphaseProxy& proxy = *_body->getBroadphaseHandle();
    if (proxy.m_collisionFilterGroup == 0 || proxy.m_collisionFilterMask == 0) return;
    const btVector3 reach = ToBullet(Vec3(WakeReach));
    Waker waker;
    Global<Physics>()._world->Get().getBroadphase()->aabbTest(proxy.m_aabbMin - reach, proxy.m_aabbMax + reach, waker);
}

}  // namespace tandix
