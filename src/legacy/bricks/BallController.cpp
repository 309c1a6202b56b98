/*
 * Keeps a flying ball at one speed and brings it to rest on the return line. `StartMovement` sets
 * it off, each collision then either ends the flight at the bottom or corrects its angle, and a
 * timed check in the fixed step frees a ball that has nearly stopped. `IsMoving` gates both the
 * collision handling and that check.
 */
#include "legacy/bricks/BallController.h"

#include <cmath>

#include "platform/physics2d/Body2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

namespace tandix {
namespace {

float SignOf(float value) {
    return value < 0 ? -1.0f : 1.0f;  // a zero component counts as positive
}

}  // namespace

void BallController::OnCreate() {
    _rigidbody2D = GetNode().Find<Body2D>();
    if (!_rigidbody2D) return;
    _rigidbody2D->OnCollisionEnter.Add(this, &BallController::OnCollision);
    _rigidbody2D->OnTriggerEnter.Add(this, &BallController::OnTrigger);
}

Vec2 BallController::Velocity() const {
    return _rigidbody2D ? _rigidbody2D->Velocity() : Vec2(0);
}

void BallController::SetVelocity(Vec2 velocity) {
    if (_rigidbody2D) _rigidbody2D->SetVelocity(velocity);
}

void BallController::StartMovement(Vec2 direction) {
    IsMoving = true;
    const float length = glm::length(direction);
    // A zero direction has no unit vector, so it gives zero velocity instead of a division by
    // zero.
    SetVelocity(length > 0 ? direction / length * VelocityConstant : Vec2(0));
}

void BallController::SetRendererEnabled(bool enabled) {
    if (SpriteRenderer) SpriteRenderer->GetNode().SetActive(enabled);
}

void BallController::SetSimulated(bool simulated) {
    if (_rigidbody2D) _rigidbody2D->SetSimulated(simulated);
}

bool BallController::IsSimulated() const {
    return _rigidbody2D && _rigidbody2D->IsSimulated();
}

void BallController::BottomCollided() {
    IsMoving = false;
    _stackFlag = false;
    _lastStuckCheckTime = Time::Now();
    SetVelocity(Vec2(0));
    const Vec3 at = GetNode().Position();
    if (_rigidbody2D) {
        _rigidbody2D->SetPosition({at.x, ReturnY});
    } else {
        GetNode().SetPosition({at.x, ReturnY, 0});
    }
    // Raised last, so handlers find the ball stopped and on the return line, and may launch it
    // again.
    OnBallReturned.Raise(*this);
}

void BallController::OnCollision(const Collision2D& collision) {
    if (!IsMoving) return;
    if (collision.other && collision.other->GetNode().tag == "Bottom") BottomCollided();
    // `BottomCollided` has just cleared the flag for a returned ball. Going on would turn its zero
    // velocity into (12.924, 1.4) and launch it.
    if (!IsMoving) return;
    KeepOffTheFlat();
}

void BallController::KeepOffTheFlat() {
    Vec2 v = Velocity();
    // Nearly flat flight gets a fixed slope with its signs kept: (12.95, -1) becomes (12.924,
    // -1.4), whose length is already about 13.
    if (std::abs(v.y) < MinVerticalSpeed) v = {FlatHorizontalSpeed * SignOf(v.x), MinVerticalSpeed * SignOf(v.y)};
    // Nearly vertical flight is nudged towards x = 0, whichever way it drifted.
    if (std::abs(v.x) < MinHorizontalSpeed) v.x = GetNode().Position().x > 0 ? -MinHorizontalSpeed : MinHorizontalSpeed;
    const float length = glm::length(v);
    if (length > 0) SetVelocity(v / length * VelocityConstant);
}

void BallController::OnTrigger(Body2D& other) {
    if (other.GetNode().tag == "RandomBooster") RandomizeVelocity();
}

void BallController::RandomizeVelocity() {
    // Only x is drawn anew, but the rescaling changes both parts unless the length is already 13,
    // as for (12, 5).
    const Vec2 v{Random::Range(-VelocityConstant, VelocityConstant), Velocity().y};
    const float length = glm::length(v);
    if (length > 0) SetVelocity(v / length * VelocityConstant);
}

void BallController::OnFixedStep() {
    if (!IsMoving || Time::Now() - _lastStuckCheckTime < StuckCheckSeconds) return;
    _lastStuckCheckTime = Time::Now();
    const bool isSlow = glm::length(Velocity()) < StuckSpeed;
    // The first slow sample only sets the flag; a later one redirects the ball, so a momentary
    // stop is tolerated.
    if (!_stackFlag) {
        _stackFlag = isSlow;
    } else if (isSlow) {
        _stackFlag = false;
        Log::Error("Ball Stuck");
        RandomizeVelocity();
    }
}

}  // namespace tandix
