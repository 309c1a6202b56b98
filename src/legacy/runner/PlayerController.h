/*
 * Gives level scripts one place to reset a runner, switch its physics on and off and push it
 * about. The component keeps a pointer to its body and the last constraints asked for, while the
 * motion itself lives in the body.
 */
#pragma once

#include "legacy/crowd/CharacterAnimator.h"
#include "platform/runtime/Component.h"

namespace tandix {

class Body2D;

/// What of a flat body's motion is held still.
struct RigidbodyConstraints2D {
    // Holds x alone; the body can still rise and fall.
    bool freezePositionX = false;
    bool freezeRotation = false;

    bool operator==(const RigidbodyConstraints2D&) const = default;
};

/// A single runner driven by flat physics in the wall plane, with the physics a level script needs.
class PlayerController : public Component {
public:
    static constexpr int PlayerLayer = 10, PlayerDieLayer = 9;
    // In the x and y of the wall plane; InitializePlayer sets z to 0.
    Vec2 PlayerInitialPosition{0, 2.87f};
    RigidbodyConstraints2D RigidbodyConstraintsNormal{.freezePositionX = true, .freezeRotation = true};

    void InitializePlayer();
    // Shows or hides the runner without resetting it; InitializePlayer does both.
    void SetPlayerStatus(bool active) { GetNode().SetActive(active); }
    void SetPlayerLayer(bool isDied);
    void ResetVelocity();
    void ResetAngularVelocity();
    void SetRigidbodyStatus(bool isOpen);
    void SetRigidbodyConstraints(RigidbodyConstraints2D constraints);
    RigidbodyConstraints2D RigidbodyConstraints() const { return _constraints; }
    void SetRigidbodyLinearDrag(float drag);
    void ApplyRigidbodyForce(Vec2 force);
    void ApplyRigidbodyForceAtPosition(Vec2 force, Vec2 position);
    void ApplyRigidbodyTorque(float torque);
    void ApplyHorizontalVelocity(float amount);
    void ApplyVerticalVelocity(float amount);
    const CharacterAnimator& Animator() const { return _playerAnimator; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // Found on this node in OnCreate and not owned. Null when the node has no body, which the
    // methods using it check for.
    Body2D* _rigidbody2D = nullptr;
    CharacterAnimator _playerAnimator;
    // Nothing is frozen until InitializePlayer or a script sets it.
    RigidbodyConstraints2D _constraints;
    bool _isPlayerDied = false, _isPlayerFinishedLevel = false;
};

}  // namespace tandix
