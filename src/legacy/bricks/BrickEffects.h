#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class MeshRenderer;
class BrickController;

/// The effects that clear bricks. Each plays its animation when told; at the frame where it shows (the animation's
/// visual-appear event) it looks for the bricks in its reach on the brick layer and hits them, and a fixed time after
/// playing it returns itself to the pool.
class BrickEffect : public Component {
public:
    static constexpr float VisualAppearSeconds = 0.05f;  // into the animation

    /// Plays the animation from its start and starts the return timer.
    void PlayLaserAnimation();
    /// The animation event.
    virtual void OnAnimationVisualAppear();
    void CollideWithAppropriateBricks();
    bool ShouldRaycast() const { return _shouldRaycast; }

protected:
    explicit BrickEffect(float lifetime) : _lifetime(lifetime) {}
    void OnEnable() override;
    virtual bool PlaysWhenTaken() const { return true; }
    virtual void Hit() = 0;
    virtual void OnReturned() {}

    /// Each brick found through each of its colliders.
    template <class Query>
    void HitBricks(const Query& found, void (BrickController::*hit)());

    bool _shouldRaycast = false;

private:
    Task Play();

    float _lifetime;
    TaskHandle _playing;
};

/// A beam between two points that takes one hit point from each brick it crosses, and none through a lock.
class Laser : public BrickEffect {
public:
    Laser() : BrickEffect(0.2f) {}
    Node* RaycastStartPos = nullptr;
    Node* RaycastEndPos = nullptr;

protected:
    bool PlaysWhenTaken() const override { return false; }  // its laser block plays it
    void Hit() override;
    void OnReturned() override;
};

/// A beam that clears a row or a column whole.
class LineDestroyer : public BrickEffect {
public:
    LineDestroyer() : BrickEffect(0.2f) {}
    Node* RaycastStartPos = nullptr;
    Node* RaycastEndPos = nullptr;

protected:
    void Hit() override;
};

/// A bomb that clears the bricks in a 1.6 x 1.6 box around it.
class AdjacentDestroyer : public BrickEffect {
public:
    AdjacentDestroyer() : BrickEffect(0.2f) {}
    Vec2 RaycastSize{1.6f, 1.6f};
    Node* RaycastStartPos = nullptr;  // the box's centre; the effect's own place when unset

protected:
    void Hit() override;
};

/// A shock wave that clears an area growing with its sprite, for as long as it lasts.
class LevelDestroyer : public BrickEffect {
public:
    static constexpr float RaycastSizeMultiplier = 1.6f;
    LevelDestroyer() : BrickEffect(0.6f) {}
    Node* SpriteRenderer = nullptr;   // the shock wave's sprite, whose scale the area follows
    Node* RaycastStartPos = nullptr;  // the box's centre; the effect's own place when unset
    static constexpr float GrownScale = 3;

    /// From now until it returns, the area follows the sprite.
    void OnAnimationVisualAppear() override { _shouldRaycast = true; }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void Hit() override {}

private:
    float _grownFor = 0;  // seconds
};

}  // namespace tandix
