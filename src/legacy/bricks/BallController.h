#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"

namespace tandix {

class Body2D;
class MeshRenderer;
struct Collision2D;

/// The ball of the brick kit: it flies at a constant speed, never too flat nor too steep, and returns at the bottom.
class BallController : public Component {
public:
    static constexpr float VelocityConstant = 13;
    static constexpr float ReturnY = -4.458f;
    static constexpr float MinVerticalSpeed = 1.4f, FlatHorizontalSpeed = 12.924f, MinHorizontalSpeed = 0.15f;
    static constexpr float StuckCheckSeconds = 0.2f, StuckSpeed = 0.1f;

    Event<BallController&> OnBallReturned;
    int BallPower = 1;
    bool IsMoving = false;
    MeshRenderer* SpriteRenderer = nullptr;

    void StartMovement(Vec2 direction);
    void SetRendererEnabled(bool enabled);
    void SetSimulated(bool simulated);
    bool IsSimulated() const;
    void RandomizeVelocity();
    void BottomCollided();
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

protected:
    void OnCreate() override;
    void OnFixedStep() override;

private:
    void OnCollision(const Collision2D& collision);
    void OnTrigger(Body2D& other);
    void KeepOffTheFlat();

    Body2D* _rigidbody2D = nullptr;
    double _lastStuckCheckTime = 0;
    bool _stackFlag = false;
};

}  // namespace tandix
