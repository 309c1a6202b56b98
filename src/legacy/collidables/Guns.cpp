/*
 * Moves guns along a circle or a straight rail, fires pooled shots from them, and flies each shot
 * until it meets a blocker or its time runs out. A gun takes a shot from KitPool and calls
 * InitializeProjectile, which starts the despawn timer. That timer is also the shot's flying
 * state: the shot moves and can be destroyed only while it runs. The gun keeps handles to its
 * shots so that ClearAllGunProjectiles can return those still in flight.
 */
#include "legacy/collidables/Guns.h"

#include <cmath>

#include "legacy/common/KitPool.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Time.h"

namespace tandix {
namespace {

Vec2 Flat(Vec3 p) {
    return {p.x, p.y};
}

float ZAngle(const Node& node) {
    const Vec3 right = node.Rotation() * Vec3(1, 0, 0);
    const float degrees = glm::degrees(std::atan2(right.y, right.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

void BaseProjectileController::InitializeProjectile(float destroyTime) {
    // An earlier timer left running would despawn the shot before its new lifetime is over.
    StopDespawnCoroutine();
    StartDespawnCoroutine(destroyTime);
}

void BaseProjectileController::StartDespawnCoroutine(float destroyTime) {
    _despawnCoroutine = Run(DespawnTimer(destroyTime));
}

void BaseProjectileController::StopDespawnCoroutine() {
    _despawnCoroutine.Stop();
    _despawnCoroutine = {};
}

Task BaseProjectileController::DespawnTimer(float time) {
    co_await Seconds(time);
    _despawnCoroutine = {};
    KitPool::Get().Despawn(GetNode());
}

void BaseProjectileController::DestroyProjectile() {
    if (!_despawnCoroutine.IsRunning()) return;
    StopDespawnCoroutine();
    KitPool::Get().Despawn(GetNode());
}

void BaseProjectileController::OnUpdate() {
    if (!_despawnCoroutine.IsRunning()) return;
    const Vec3 axis = GetNode().Rotation() * Vec3(1, 0, 0);
    MoveRigidbodyByMoveVector(Vec2(axis.x, axis.y) * MoveSpeed * Time::Delta());
    const Node& sprite = ProjectileSprite ? *ProjectileSprite : GetNode();
    const Vec3 scale = sprite.LocalScale();
    Body2D* blocker = Global<Physics2D>().OverlapBoxFirst(Plane2D::Wall, Flat(sprite.Position()), {scale.x, scale.y},
                                                          ZAngle(sprite), BlockerLayers);
    if (!blocker) return;
    // The head is read before the despawn, which switches the node off and moves it back under the
    // pool.
    const Vec3 head = ProjectileHeadTransform ? ProjectileHeadTransform->Position() : GetNode().Position();
    DestroyProjectile();
    ShowProjectileHitParticle(Flat(head), Flat(head) - Flat(blocker->GetNode().Position()));
}

void BaseProjectileController::ShowProjectileHitParticle(Vec2 position, Vec2 direction) {
    ++_hitEffects;
    if (!ProjectileHitParticle) return;
    // Turns the effect's y axis along the direction from blocker to head: straight up gives 90 -
    // 90 = 0, straight right gives -90.
    const float turn = glm::degrees(std::atan2(direction.y, direction.x)) - 90;
    KitPool& pool = KitPool::Get();
    pool.PlayParticle(*ProjectileHitParticle, {position, 0}, Euler({0, 0, turn}), 2);
}

void GunObstacleController::OnCreate() {
    BaseCollidableController::OnCreate();
    InitializeVariables();
}

void GunObstacleController::InitializeVariables() {
    if (_onCircle) {
        circle.SetUp();
        // Orbit angles grow clockwise but z rotation grows counter-clockwise, hence the minus: a 4
        // second lap gives -90 degrees a second, which keeps the same side of the gun towards the
        // centre.
        RotateSpeed = -glm::degrees(circle.MoveSpeed);
    } else {
        straight.MoveStartTimeOffset = Time::Now();
    }
    // Puts the last shot one interval in the past, so the first update can fire at once instead of
    // waiting for the clock to reach a full interval.
    if (GunProjectileFireOnStart) _gunProjectileLastFireTime = -GunProjectileFireIntervalTime;
    _gunProjectiles.clear();
    if (_onCircle) {
        if (MovePathSpriteRenderer) {
            // Point(0) lies one radius above the centre, so taking the radius off gives the
            // centre.
            MovePathSpriteRenderer->GetNode().SetPosition({circle.Point(0) - Vec2(0, circle.MoveRadius), 0});
            MovePathSpriteRenderer->GetNode().SetLocalScale({0.45f * circle.MoveRadius, 0.45f * circle.MoveRadius, 0});
        }
        GetNode().SetPosition({circle.Point(circle.MoveAngle), 0});
    } else {
        const bool stands = straight.MoveTotalTime <= 0;
        if (MovePathSpriteRenderer) MovePathSpriteRenderer->GetNode().SetActive(!stands);
        // A run time of zero or less means a standing gun: it stays where it was placed, and the
        // division by the run time below is not reached.
        if (stands) return;
        if (straight.MoveStartTransform && straight.MoveEndTransform) {
            Rail::Place(MovePathSpriteRenderer, Flat(straight.MoveStartTransform->Position()),
                        Flat(straight.MoveEndTransform->Position()), MovePathSpriteHeight, 0);
        }
        GetNode().SetPosition({straight.Point(straight.MoveStartTime / straight.MoveTotalTime), 0});
    }
}

void GunObstacleController::FireGunProjectile() {
    if (Time::Now() - _gunProjectileLastFireTime < GunProjectileFireIntervalTime || !GunProjectilePrefab) return;
    _gunProjectileLastFireTime = Time::Now();
    const Node& muzzle = GunFireStartTransform ? *GunFireStartTransform : GetNode();
    const Vec3 axis = muzzle.Rotation() * Vec3(1, 0, 0);
    // The shot starts behind the muzzle, against the direction it will fly in.
    const Vec3 at = muzzle.Position() - axis * GunFireOffsetMultiplier;
    Node& shot = KitPool::Get().Spawn(*GunProjectilePrefab, {at.x, at.y, 0}, muzzle.Rotation());
    if (auto* projectile = shot.Find<GunProjectileController>()) {
        projectile->InitializeProjectile(ProjectileLifetime);
        _gunProjectiles.emplace_back(projectile);
    }
}

void GunObstacleController::OnUpdate() {
    FireGunProjectile();
    if (_onCircle) {
        circle.MoveAngle += circle.MoveSpeed * Time::Delta();
        MoveRigidbodyByTargetVector(circle.Point(circle.MoveAngle));
        RotateRigidbodyByRotateAngle(RotateSpeed * Time::Delta());
    } else {
        if (straight.MoveTotalTime > 0) MoveRigidbodyByTargetVector(straight.Point(straight.PhaseNow()));
        if (RotateSpeed != 0) RotateRigidbodyByRotateAngle(RotateSpeed * Time::Delta());
    }
}

void GunObstacleController::ClearAllGunProjectiles() {
    for (const Handle<GunProjectileController>& projectile : _gunProjectiles) {
        // A shot whose flight has ended has no running timer, so DestroyProjectile leaves it
        // alone.
        if (projectile) projectile->DestroyProjectile();
    }
}

}  // namespace tandix
