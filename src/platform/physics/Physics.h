#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"

namespace tandix {

class BulletWorld;
class Collider;
class Joint;
class Rigidbody;
class Trigger;

inline constexpr uint32_t AllLayers = ~0u;

template <class... Layers>
constexpr uint32_t LayerMask(Layers... layers) {
    return ((1u << layers) | ...);
}

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;  // the same object, when it is a body
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// The 3D world of colliders, stepped with the engine's fixed step: `Global<Physics>()`.
/// The same calls in the same order give the same motion.
class Physics : public Object {
public:
    /// How long the last step took, in milliseconds.
    struct StepTime {
        double whole = 0;
        double bulletAlone = 0;
    };

    Physics();
    ~Physics() override;

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity);
    /// The most speed with which overlapping bodies spring apart, in units a second.
    void SetMaxDepenetrationSpeed(float speed);
    /// All layers collide until told otherwise. Triggers follow this too; casts do not.
    void SetLayersCollide(int first, int second, bool collide);
    /// Nothing collides with that layer: for surfaces that are only there to be hit by casts.
    void IsolateLayer(int layer);

    /// The nearest hit. Casts see every collider where its node is now.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, uint32_t layers = AllLayers);
    /// All that a sphere moving along the ray touches, nearest first.
    std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, uint32_t layers = AllLayers);

    const StepTime& LastStepTime() const { return _lastStepTime; }

private:
    friend class Collider;
    friend class Joint;

    void Step();
    void FollowNodes();
    void ReportTriggers();
    std::vector<Handle<Rigidbody>> BodiesInside(const Trigger& trigger);
    void List(Collider& collider);
    void Unlist(Collider& collider);
    void RejoinAll();
    void ListJoint(Joint& joint);
    void UnlistJoint(Joint& joint);
    /// Before the body leaves the world, while both ends are still alive.
    void LetJointsOf(const Collider& collider);

    std::unique_ptr<BulletWorld> _world;
    Vec3 _gravity{0, -20, 0};
    std::array<uint32_t, 32> _collidesWith{};
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<Trigger*> _triggers;
    std::vector<Joint*> _joints;
    StepTime _lastStepTime;
};

}  // namespace tandix
