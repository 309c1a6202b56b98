/*
 * Runs the fixed step and answers casts for the colliders, bodies, triggers and joints that list
 * themselves here. A step pulls in the poses of moved nodes, lets joints take hold, has Bullet
 * advance once, writes the results back to the nodes and then reports what is inside the triggers.
 * Casts pull in node poses too, so they need not wait for a step. A table with one mask per layer
 * says what collides; changing it, or gravity, re-adds the listed colliders so that Bullet sees
 * the change.
 */
#include "platform/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>

#include "platform/physics/BulletWorld.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Trigger.h"
#include "platform/runtime/Application.h"

namespace tandix {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

RaycastHit MakeHit(const btCollisionObject& object, const btVector3& point, const btVector3& normal, float distance) {
    auto* collider = static_cast<Collider*>(object.getUserPointer());
    return {collider, dynamic_cast<Rigidbody*>(collider), FromBullet(point), Normalized(FromBullet(normal)), distance};
}

/// One of Bullet's cast results that looks at layers only, whatever they collide with.
template <class Result>
struct OnLayers : Result {
    using Result::Result;

    // Replaces Bullet's test of both sides' masks, so that even an isolated layer, whose mask is
    // 0, can be hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (proxy->m_collisionFilterGroup & layers) != 0;
    }

    uint32_t layers = AllLayers;
};

struct EverySweepHit : btCollisionWorld::ConvexResultCallback {
    explicit EverySweepHit(float length) : length(length) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        // For convex shapes, the only kind that `MakeShape` builds, Bullet gives these in world
        // space despite their names.
        hits.push_back(MakeHit(*result.m_hitCollisionObject, result.m_hitPointLocal, result.m_hitNormalLocal,
                               result.m_hitFraction * length));
        // `m_closestHitFraction` is left at 1: lowering it would make Bullet drop the hits farther
        // away.
        return 1;
    }

    float length;
    std::vector<RaycastHit> hits;
};

bool Overlap(const btRigidBody& first, const btRigidBody& second) {
    const btBroadphaseProxy& a = *first.getBroadphaseHandle();
    const btBroadphaseProxy& b = *second.getBroadphaseHandle();
    if (!TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax)) return false;
    const auto* shapeA = static_cast<const btConvexShape*>(first.getCollisionShape());
    const auto* shapeB = static_cast<const btConvexShape*>(second.getCollisionShape());
    // The distance is between the shapes without their margins, and there is none when those already overlap.
    btGjkEpaSolver2::sResults gap{};
    const bool isApart = btGjkEpaSolver2::Distance(shapeA, first.getWorldTransform(), shapeB,
                                                   second.getWorldTransform(), {1, 0, 0}, gap);
    // Bullet treats a sphere as a point whose margin is its radius: with radii of 0.5 and 0.3, two
    // spheres overlap when their centres are less than 0.8 apart.
    return !isApart || gap.distance < shapeA->getMargin() + shapeB->getMargin();
}

}  // namespace

Physics::Physics() : _world(std::make_unique<BulletWorld>()) {
    _collidesWith.fill(AllLayers);
    Application::Frame().OnFixedStep.Add(this, &Physics::Step);
}

Physics::~Physics() = default;

void Physics::SetGravity(Vec3 gravity) {
    _gravity = gravity;
    // Each body reads the gravity anew in `OnJoined`.
    RejoinAll();
}

void Physics::SetMaxDepenetrationSpeed(float speed) {
    _world->SetMaxDepenetrationSpeed(speed);
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    // Both rows change, since Bullet needs the consent of both sides: for layers 2 and 5, bit 5 of
    // row 2 and bit 2 of row 5.
    for (const auto [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        uint32_t& mask = _collidesWith.at(layer);
        mask = collide ? mask | LayerMask(other) : mask & ~LayerMask(other);
    }
    RejoinAll();
}

void Physics::IsolateLayer(int layer) {
    for (uint32_t& mask : _collidesWith) mask &= ~LayerMask(layer);
    _collidesWith.at(layer) = 0;
    RejoinAll();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layers) {
    FollowNodes();
    OnLayers<btCollisionWorld::ClosestRayResultCallback> result(ToBullet(ray.origin), ToBullet(ray.At(maxDistance)));
    result.layers = layers;
    _world->Get().rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);
    if (!result.hasHit()) return std::nullopt;
    return MakeHit(*result.m_collisionObject, result.m_hitPointWorld, result.m_hitNormalWorld,
                   result.m_closestHitFraction * maxDistance);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, uint32_t layers) {
    FollowNodes();
    const auto at = [&](float distance) {
        return btTransform(btQuaternion::getIdentity(), ToBullet(ray.At(distance)));
    };
    const btSphereShape sphere(radius);
    OnLayers<EverySweepHit> result(maxDistance);
    result.layers = layers;
    _world->Get().convexSweepTest(&sphere, at(0), at(maxDistance), result);
    std::ranges::stable_sort(result.hits, {}, &RaycastHit::distance);
    return std::move(result.hits);
}

void Physics::Step() {
    if (_colliders.empty()) return;
    const Clock::time_point start = Clock::now();
    // The order counts: a layer change here drops joints, which `Hold` takes up again in this same
    // step, and `Hold` wakes bodies before `BeforeStep` records whether they are awake.
    FollowNodes();
    for (Joint* joint : _joints) joint->Hold();
    for (Rigidbody* body : _bodies) body->BeforeStep();

    const Clock::time_point bulletStart = Clock::now();
    // With 0 substeps Bullet advances once by exactly this time, and neither saves up a remainder
    // nor interpolates.
    _world->Get().stepSimulation(Time::FixedDelta, 0);
    _lastStepTime.bulletAlone = MillisecondsSince(bulletStart);

    for (Rigidbody* body : _bodies) body->AfterStep();
    ReportTriggers();
    _lastStepTime.whole = MillisecondsSince(start);
}

void Physics::FollowNodes() {
    for (Collider* collider : _colliders) collider->FollowNode();
}

void Physics::ReportTriggers() {
    // Handlers may add and remove triggers.
    const std::vector<Handle<Trigger>> triggers(_triggers.begin(), _triggers.end());
    for (const Handle<Trigger>& trigger : triggers) {
        // An earlier handler may have destroyed this trigger or taken it out of the world.
        if (trigger && trigger->_isInWorld) trigger->Report(BodiesInside(*trigger));
    }
}

std::vector<Handle<Rigidbody>> Physics::BodiesInside(const Trigger& trigger) {
    std::vector<Handle<Rigidbody>> inside;
    // `Report` still gets the empty list.
    if (!trigger.IsColliderEnabled()) return inside;
    for (Rigidbody* body : _bodies) {
        const bool counts =
            body->IsColliderEnabled() && (_collidesWith[trigger._knownLayer] & LayerMask(body->_knownLayer));
        if (counts && Overlap(trigger.Native(), body->Native())) inside.emplace_back(body);
    }
    return inside;
}

void Physics::List(Collider& collider) {
    _colliders.push_back(&collider);
    if (auto* body = dynamic_cast<Rigidbody*>(&collider)) _bodies.push_back(body);
    if (auto* trigger = dynamic_cast<Trigger*>(&collider)) _triggers.push_back(trigger);
}

void Physics::Unlist(Collider& collider) {
    std::erase(_colliders, &collider);
    std::erase(_bodies, &collider);
    std::erase(_triggers, &collider);
}

void Physics::ListJoint(Joint& joint) {
    _joints.push_back(&joint);
}

void Physics::UnlistJoint(Joint& joint) {
    std::erase(_joints, &joint);
}

void Physics::LetJointsOf(const Collider& collider) {
    for (Joint* joint : _joints) {
        // `Let` keeps the joint in the list, so the loop stays valid and a later step can take
        // hold again.
        if (joint->_isInWorld && joint->Touches(collider)) joint->Let();
    }
}

void Physics::RejoinAll() {
    // Takes each collider out and in again without editing this list.
    for (Collider* collider : _colliders) collider->Rejoin();
}

}  // namespace tandix
