#pragma once

#include <optional>

#include "platform/runtime/Component.h"

namespace tandix {

class Body2D;

/// Walks its node over the ground in a straight line to a destination, speeding up to `speed` at `acceleration`
/// and turning to face where it goes. With a dynamic body on the node it drives the body's velocity, so the walk
/// meets what physics puts in its way.
class NavAgent : public Component {
public:
    float speed = 3.5f;        // units a second
    float acceleration = 8;    // units a second, a second
    float angularSpeed = 720;  // degrees a second
    float stoppingDistance = 0;
    bool updatePosition = true;
    bool updateRotation = true;
    bool isStopped = false;

    /// A straight-line agent stands on its ground wherever it is.
    bool IsOnNavMesh() const { return true; }
    void SetDestination(Vec3 destination) { _destination = destination; }
    void ResetPath() { _destination.reset(); }
    bool HasPath() const { return _destination.has_value(); }
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }

protected:
    void OnUpdate() override;

private:
    std::optional<Vec3> _destination;
    Vec3 _velocity{0};
};

}  // namespace tandix
