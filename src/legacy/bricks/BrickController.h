#pragma once

#include <string>
#include <vector>

#include "legacy/bricks/BlockController.h"
#include "platform/runtime/Event.h"

namespace tandix {

class Body2D;
class KitText;
class MeshRenderer;
struct Collision2D;
struct KitTemplate;

/// A numbered brick: it takes hit points from the ball and the destroyers and explodes at 0, and may lock, turn or
/// slide. Lock doors, warning and fail zones are told by the tags of what it touches.
class BrickController : public BlockController {
public:
    static constexpr float HideYLimit = 4.42f;  // top of the visible board
    static constexpr float HideLockX = 0.85f, ShowLockX = 0.17f, LockHeight = 1.51f;
    static constexpr float MoveSpeed = 0.5f;
    static inline const Color RedColor = Color::Hex(0xFF3158);
    static inline const Color PurpleColor = Color::Hex(0x7E4DA4);
    static inline const Color GreenColor = Color::Hex(0x82BC33);

    explicit BrickController(BlockType type = BlockType::Brick) : BlockController(type) {}

    int Health = 10;
    int PreviousHealth = 10;
    MoveAxis Axis = MoveAxis::None;
    int RotateDirection = 0;  // -1 counter-clockwise, 1 clockwise
    Node* MoveFromTransform = nullptr;
    Node* MoveToTransform = nullptr;
    MeshRenderer* SpriteRenderer = nullptr;
    KitText* HeathText = nullptr;
    // The doors slide in from the left and right edges; their size is in the units of their parent.
    MeshRenderer* LeftLockSprite = nullptr;
    MeshRenderer* RightLockSprite = nullptr;
    std::vector<MeshRenderer*> MoveLineSprites;
    const KitTemplate* LineDestroyerPrefab = nullptr;
    const KitTemplate* AdjacentDestroyer = nullptr;
    const KitTemplate* LevelDestroyer = nullptr;

    Event<int> OnHit;
    Event<BrickController&> OnExplode;
    Event<float> OnEffectSpawn;
    Event<> OnFail, OnEnterWarning, OnExitWarning;

    bool IsBrick() const override { return true; }
    void Init(int health);
    void SetColorLimits(int purpleLimit);
    void UpdateColor(bool withAnim);
    void HalveHealth();
    void ExplodeImmediately();
    void StartStep();
    bool RewardedWatched();
    void SetActive(bool active);
    void Collided(int damage);
    void CollideWithLaser();
    void CollideWithLineDestroyer() { Collided(Health); }
    void CollideWithAdjacentDestroyer() { Collided(Health); }
    void CollideWithLevelDestroyer() { Collided(Health); }

    const std::string& HealthText() const { return _healthText; }
    bool IsLocked() const { return _isLocked; }
    bool HasFailed() const { return _fail; }
    bool IsInWarningArea() const { return _isInWarningArea; }
    bool IsActiveOnBoard() const { return _isActive; }
    Color ActiveColor() const { return _activeColor; }
    Vec2 LockDoorSize() const { return _lockDoorSize; }

    // What its collider, or a collision wrapper's, met.
    void OnBodyCollision(const Collision2D& collision);
    void OnBodyTriggerEnter(Body2D& other);
    void OnBodyTriggerExit(Body2D& other);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedStep() override;

private:
    void Explode();
    void PlayExplodeParticle();
    void SetLock(bool locked, bool withAnim);
    void SetLockDoorSize(Vec2 size);
    void ShowHealth();

    std::string _healthText;
    Color _activeColor = Color::Black();
    Tween _colorTween;  // only this is stopped by a new colour: the fade and the lock doors run on
    int _purpleColorLimit = 0, _redColorLimit = 0;
    bool _fail = false, _isInWarningArea = false, _isActive = true, _isLocked = false;
    Vec2 _lockDoorSize{ShowLockX, LockHeight};
};

}  // namespace tandix
