/*
 * Each update works out a wanted velocity towards the destination, eases the current one towards
 * it, hands it to the body or moves the node, and then turns the node.
 */
#include "legacy/crowd/NavAgent.h"

#include <cmath>

#include "platform/physics2d/Body2D.h"
#include "platform/runtime/Time.h"

namespace tandix {

void NavAgent::OnUpdate() {
    Body2D* body = GetNode().Find<Body2D>();
    const bool drivesBody = body && body->Kind() == BodyKind2D::Dynamic && !body->IsPositionFrozen();
    if (!updatePosition) return;
    Vec3 wanted{0};
    if (_destination && !isStopped) {
        Vec3 to = *_destination - GetNode().Position();
        to.y = 0;
        const float distance = glm::length(to);
        // The floor of 0.001 avoids dividing by zero on the target itself when stoppingDistance is
        // 0.
        if (distance > std::max(stoppingDistance, 1e-3f)) wanted = to / distance * speed;
    }
    const float dt = Time::Delta();
    const Vec3 change = wanted - _velocity;
    const float most = acceleration * dt;
    // At acceleration 8 and a step of 0.02 seconds the velocity changes by at most 0.16, when
    // slowing down as well.
    _velocity = glm::length(change) > most ? _velocity + glm::normalize(change) * most : wanted;
    if (drivesBody) {
        body->SetVelocity({_velocity.x, _velocity.z});
    } else {
        GetNode().SetPosition(GetNode().Position() + _velocity * dt);
    }
    if (updateRotation && glm::length(Vec2(_velocity.x, _velocity.z)) > 0.05f) {
        const Quat facing = glm::quatLookAtLH(glm::normalize(Vec3(_velocity.x, 0, _velocity.z)), Vec3(0, 1, 0));
        // Takes a share of the turn that is left: 720 * 0.02 / 180 = 0.08 in such a step.
        GetNode().SetRotation(glm::slerp(GetNode().Rotation(), facing, std::min(1.0f, angularSpeed * dt / 180)));
    }
}

}  // namespace tandix
