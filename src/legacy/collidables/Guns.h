#pragma once

#include <vector>

#include "legacy/collidables/Collidables.h"

namespace tandix {

enum class ProjectileTypes : std::uint8_t { Laser = 1 };

/// A shot that flies along its own x axis until it meets a blocker (layer 16) or its lifetime ends.
class BaseProjectileController : public BaseCollidableController {
public:
    static constexpr uint32_t BlockerLayers = 1u << 16;

    Node* ProjectileSprite = nullptr;  // its transform gives the overlap box
    Node* ProjectileHeadTransform = nullptr;
    const KitTemplate* ProjectileHitParticle = nullptr;
    float MoveSpeed = 8;

    virtual ProjectileTypes ProjectileType() const = 0;
    virtual void InitializeProjectile(float destroyTime);
    void StartDespawnCoroutine(float destroyTime);
    void StopDespawnCoroutine();
    virtual void DestroyProjectile();
    virtual void ShowProjectileHitParticle(Vec2 projectileHitPosition, Vec2 projectileHitDirection);
    bool IsFlying() const { return _despawnCoroutine.IsRunning(); }
    int HitEffectsShown() const { return _hitEffects; }

protected:
    void OnUpdate() override;

private:
    Task DespawnTimer(float time);

    TaskHandle _despawnCoroutine;
    int _hitEffects = 0;
};

class GunProjectileController : public BaseProjectileController {
public:
    ProjectileTypes ProjectileType() const override { return ProjectileTypes::Laser; }
};

/// A gun on a circle or a straight rail that fires a pooled projectile at a fixed interval.
class GunObstacleController : public BaseCollidableController {
public:
    static constexpr float ProjectileLifetime = 5;

    explicit GunObstacleController(bool onCircle) : _onCircle(onCircle) {}

    Node* GunFireStartTransform = nullptr;
    const KitTemplate* GunProjectilePrefab = nullptr;
    bool GunProjectileFireOnStart = true;
    float GunProjectileFireIntervalTime = 1;
    float GunFireOffsetMultiplier = 0.35f;
    float RotateSpeed = 0;  // degrees a second; a circle gun's follows its orbit
    CirclePath circle;
    StraightPath straight;
    MeshRenderer* MovePathSpriteRenderer = nullptr;
    float MovePathSpriteHeight = 0.03f;  // of the straight gun's rail

    void FireGunProjectile();
    void ClearAllGunProjectiles();
    void InitializeVariables();
    const std::vector<Handle<GunProjectileController>>& Projectiles() const { return _gunProjectiles; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { ClearAllGunProjectiles(); }

private:
    bool _onCircle;
    double _gunProjectileLastFireTime = 0;
    std::vector<Handle<GunProjectileController>> _gunProjectiles;
};

/// The two guns by their path.
class GunObstacleCircleMoveController : public GunObstacleController {
public:
    GunObstacleCircleMoveController() : GunObstacleController(true) {}
};
class GunObstacleStraightMoveController : public GunObstacleController {
public:
    GunObstacleStraightMoveController() : GunObstacleController(false) {}
};

}  // namespace tandix
