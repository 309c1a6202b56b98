/*
 * Runs a brick's life from `Init` to its explosion. Ball hits, lasers and destroyers all end in
 * `Collided`, which lowers the health and calls `Explode` at 0; that fades the brick, spawns the
 * effect of its kind and raises `OnExplode`. Each frame the brick is shown or hidden by its
 * height, while the fixed step turns or slides it. Trigger zones set the warning and fail flags,
 * and a failed brick takes no damage until `RewardedWatched` or `Init` clears the flag.
 */
#include "legacy/bricks/BrickController.h"

#include <cmath>

#include "core/effects/ParticleSpawner.h"
#include "gameplay/effects/GameplayPoolController.h"
#include "legacy/bricks/BallController.h"
#include "legacy/common/KitLooks.h"
#include "legacy/common/KitPool.h"
#include "legacy/common/KitText.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Time.h"

namespace tandix {
namespace {

constexpr float FadeSeconds = 0.05f;
constexpr float ColorSeconds = 0.2f;
constexpr float LockSeconds = 0.2f;
constexpr float TurnPerStep = 0.5f;  // degrees

// Compares squared distance, so colours within 0.00001 of each other count as equal despite float
// rounding.
bool SameColor(Color a, Color b) {
    const float d =
        (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) + (a.a - b.a) * (a.a - b.a);
    return d < 1e-10f;
}

// Rises from 0 to `length` and falls back: with length 1, t = 1.3 gives 1 - |1.3 - 1| = 0.7.
// Expects t of 0 or more.
float PingPong(float t, float length) {
    const float cycle = std::fmod(t, 2 * length);
    return length - std::abs(cycle - length);
}

}  // namespace

void BrickController::OnCreate() {
    // The base finds `_collider2D`, so it must run before the handlers are attached.
    BlockController::OnCreate();
    if (_collider2D) {
        _collider2D->OnCollisionEnter.Add(this, &BrickController::OnBodyCollision);
        _collider2D->OnTriggerEnter.Add(this, &BrickController::OnBodyTriggerEnter);
        _collider2D->OnTriggerExit.Add(this, &BrickController::OnBodyTriggerExit);
    }
}

void BrickController::Init(int health) {
    // A brick taken again from the pool starts a new life: whole, not failed, outside the warning area and shown.
    IsDestroyed = false;
    _fail = false;
    _isInWarningArea = false;
    if (SpriteRenderer) KitLooks::SetAlpha(*SpriteRenderer, 1);
    for (MeshRenderer* track : MoveLineSprites) KitLooks::SetAlpha(*track, 1);
    SetActive(true);
    PreviousHealth = Health = health;
    ShowHealth();
    // LockableOpen starts locked and LockableClose unlocked; `StartStep` flips either from there.
    if (Type == BlockType::LockableOpen) SetLock(true, false);
    if (Type == BlockType::LockableClose) SetLock(false, false);
    // A brick placed above the board starts hidden, and `OnUpdate` shows it once it comes below
    // the limit.
    if (GetNode().Position().y > HideYLimit) SetActive(false);
}

void BrickController::ShowHealth() {
    _healthText = std::to_string(Health);
    if (HeathText) HeathText->SetText(_healthText);
}

// Call after `Init`, since the colour is chosen from the current health. With a limit of 10,
// health up to 10 is green, 11 to 20 purple and above 20 red.
void BrickController::SetColorLimits(int purpleLimit) {
    _purpleColorLimit = purpleLimit;
    _redColorLimit = 2 * purpleLimit;
    UpdateColor(false);
}

void BrickController::UpdateColor(bool withAnim) {
    const Color target = Health > _redColorLimit ? RedColor : Health > _purpleColorLimit ? PurpleColor : GreenColor;
    // `_activeColor` holds the target, not the tint on screen, so a repeated call doesn't restart
    // a running tween.
    if (SameColor(_activeColor, target)) return;
    _activeColor = target;
    if (!SpriteRenderer) return;
    // A tween left running would paint over the new tint.
    _colorTween.Kill();
    if (!withAnim) {
        SpriteRenderer->material.tint = target;
        return;
    }
    _colorTween = Animate(SpriteRenderer->material.tint, target, ColorSeconds,
                          [this](Color color) { SpriteRenderer->material.tint = color; });
}

void BrickController::SetActive(bool active) {
    _isActive = active;
    SetColliderStatus(active);
    if (SpriteRenderer) SpriteRenderer->GetNode().SetActive(active);
    if (HeathText) HeathText->SetShown(active && !IsDestroyed);
}

void BrickController::OnUpdate() {
    const float y = GetNode().Position().y;
    if (_isActive && y > HideYLimit) SetActive(false);
    // At exactly the limit neither test holds and the state stays as it is, so the brick doesn't
    // flicker there.
    if (!_isActive && y < HideYLimit) SetActive(true);
}

void BrickController::OnFixedStep() {
    Node& body = *BlockTransform;
    if (RotateDirection != 0) {
        const float turn = RotateDirection < 0 ? TurnPerStep : -TurnPerStep;
        body.SetLocalRotation(Euler({0, 0, turn}) * body.LocalRotation());
        // The turn carries the number along if it hangs under the body, so its world rotation is
        // reset at each step to keep it upright.
        if (HeathText) HeathText->GetNode().SetRotation(NoRotation);
    }
    if (Axis != MoveAxis::None && MoveFromTransform && MoveToTransform) {
        // The fraction comes from the shared clock, so sliding bricks move in phase; at speed 0.5
        // a round trip takes 4 seconds.
        const float f = std::clamp(PingPong(static_cast<float>(Time::Now()) * MoveSpeed, 1), 0.0f, 1.0f);
        // The ends are read again at each step, so the slide follows them if they move. Only the
        // coordinate of the axis is replaced below.
        const Vec3 from = MoveFromTransform->Position(), to = MoveToTransform->Position();
        Vec3 at = body.Position();
        if (Axis == MoveAxis::Horizontal) at.x = from.x + (to.x - from.x) * f;
        if (Axis == MoveAxis::Vertical) at.y = from.y + (to.y - from.y) * f;
        body.SetPosition(at);
    }
}

void BrickController::Collided(int damage) {
    // A brick already at 0, hit again in the same moment (through a second collider), must not explode twice.
    if (_fail || !_isActive || IsDestroyed) return;
    // Capped so that `OnHit` reports the points really lost: a hit of 5 on health 3 raises 3. It
    // is raised before `Health` changes.
    damage = std::min(damage, Health);
    if (Health > 0) OnHit.Raise(damage);
    PreviousHealth = Health;
    Health = std::max(Health - damage, 0);
    ShowHealth();
    if (Health == 0) {
        Explode();
        IsDestroyed = true;
    }
}

void BrickController::CollideWithLaser() {
    // A lock stops lasers here and the ball in `OnBodyCollision`; the destroyers call `Collided`
    // directly and ignore it.
    if (!_isLocked) Collided(1);
}

void BrickController::ExplodeImmediately() {
    Collided(Health);
}

void BrickController::HalveHealth() {
    if (Health > 1) {
        PlayExplodeParticle();
        // The damage is rounded up: health 7 loses 4 and keeps 3. At health 1 the other branch
        // destroys the brick, and `Explode` plays the particle.
        Collided(static_cast<int>(std::ceil(Health / 2.0)));
    } else {
        Collided(Health);
    }
    // `Collided` doesn't recolour the brick, so this is done here.
    UpdateColor(true);
}

void BrickController::Explode() {
    if (_isInWarningArea) {
        // Cleared before raising, so a trigger exit arriving later doesn't report the same exit
        // twice.
        _isInWarningArea = false;
        OnExitWarning.Raise();
    }
    SetColliderStatus(false);
    if (SpriteRenderer) {
        MeshRenderer* sprite = SpriteRenderer;
        Animate(1.0f, 0.0f, FadeSeconds, [sprite](float alpha) {
            // The node stays active until the fade ends; without a sprite it is switched off at
            // once.
            KitLooks::SetAlpha(*sprite, alpha);
        }).OnComplete(this, [this] { GetNode().SetActive(false); });
    } else {
        GetNode().SetActive(false);
    }
    _healthText.clear();
    if (HeathText) HeathText->SetShown(false);
    PlayExplodeParticle();

    const Vec3 at = GetNode().Position();
    KitPool& pool = KitPool::Get();
    if (Type == BlockType::HorizontalLineDestroyer && LineDestroyerPrefab) {
        // Both line kinds share one template; the quarter turn makes the horizontal one.
        pool.Spawn(*LineDestroyerPrefab, at, Euler({0, 0, 90}));
        OnEffectSpawn.Raise(0.2f);
    } else if (Type == BlockType::VerticalLineDestroyer && LineDestroyerPrefab) {
        pool.Spawn(*LineDestroyerPrefab, at);
        OnEffectSpawn.Raise(0.2f);
    } else if (Type == BlockType::Bomb && AdjacentDestroyer) {
        pool.Spawn(*AdjacentDestroyer, at);
        OnEffectSpawn.Raise(0.2f);
    } else if (Type == BlockType::UltimateBomb2By2 && LevelDestroyer) {
        pool.Spawn(*LevelDestroyer, SpriteRenderer ? SpriteRenderer->GetNode().Position() : at);
        OnEffectSpawn.Raise(0.6f);
    } else if (Axis != MoveAxis::None) {
        for (MeshRenderer* track : MoveLineSprites) {
            Animate(1.0f, 0.0f, FadeSeconds, [track](float alpha) { KitLooks::SetAlpha(*track, alpha); });
        }
    }
    // Comes last: by now the health is 0, the colliders are off and the effect has been spawned.
    OnExplode.Raise(*this);
}

void BrickController::PlayExplodeParticle() {
    GameplayPoolController* effects = Scenes::Root().FindInChildren<GameplayPoolController>();
    if (!effects) return;
    // Goes by the target colour even while the tint is still changing; whatever is neither red nor
    // purple, including the initial black, gives green.
    const PooledEffect kind = SameColor(_activeColor, RedColor)      ? PooledEffect::RedExplode
                              : SameColor(_activeColor, PurpleColor) ? PooledEffect::PurpleExplode
                                                                     : PooledEffect::GreenExplode;
    effects->Take(kind, GetNode().Position()).PlayParticle(2);
}

void BrickController::SetLock(bool locked, bool withAnim) {
    // The lock takes effect at once, while the doors still need 0.2 seconds to move.
    _isLocked = locked;
    const Vec2 from{locked ? ShowLockX : HideLockX, LockHeight};
    const Vec2 to{locked ? HideLockX : ShowLockX, LockHeight};
    if (!withAnim) return SetLockDoorSize(to);
    // Runs on unscaled time, so the doors move at the same pace when the game is slowed or paused.
    Animate(from, to, LockSeconds, [this](Vec2 size) { SetLockDoorSize(size); }).Ease(Ease::OutQuad).Unscaled();
}

void BrickController::SetLockDoorSize(Vec2 size) {
    _lockDoorSize = size;
    // Each door keeps its outer edge on the brick's edge, so closed doors meet in the middle.
    const float edge = HideLockX;
    // At width 0.85 the right door is centred at 0.425 and covers 0 to 0.85; at 0.17 it is centred
    // at 0.765 and covers 0.68 to 0.85. The left door mirrors it.
    for (const auto& [door, side] : {std::pair{LeftLockSprite, -1.0f}, std::pair{RightLockSprite, 1.0f}}) {
        if (!door) continue;
        Node& node = door->GetNode();
        node.SetLocalScale({size.x, size.y, node.LocalScale().z});
        node.SetLocalPosition({side * (edge - size.x / 2), 0, node.LocalPosition().z});
    }
}

void BrickController::StartStep() {
    if (Type == BlockType::LockableOpen || Type == BlockType::LockableClose) SetLock(!_isLocked, true);
}

bool BrickController::RewardedWatched() {
    // Revives only a brick that failed, still has health and is on an active node; the result
    // tells the caller whether it did.
    if (!GetNode().IsActive() || Health <= 0 || !_fail) return false;
    SetColliderStatus(true);
    _fail = false;
    if (_isLocked) SetLock(false, false);
    return true;
}

void BrickController::OnBodyCollision(const Collision2D& collision) {
    if (!collision.other || collision.other->GetNode().tag != "Ball" || _isLocked) return;
    // The body that was hit may sit below the ball's own node, so the controller is sought
    // upwards.
    if (auto* ball = collision.other->GetNode().FindInParents<BallController>()) Collided(ball->BallPower);
}

void BrickController::OnBodyTriggerEnter(Body2D& other) {
    const std::string& tag = other.GetNode().tag;
    if (tag == "FailArea") {
        SetColliderStatus(false);
        OnFail.Raise();
        _fail = true;
    } else if (tag == "WarningArea") {
        OnEnterWarning.Raise();
        _isInWarningArea = true;
    }
}

void BrickController::OnBodyTriggerExit(Body2D& other) {
    // The flag is already down if `Explode` reported the exit.
    if (other.GetNode().tag == "WarningArea" && _isInWarningArea) {
        _isInWarningArea = false;
        OnExitWarning.Raise();
    }
}

}  // namespace tandix
