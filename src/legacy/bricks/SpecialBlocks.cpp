/*
 * Gives the special blocks their reactions to what touches them. A laser block answers the ball by
 * spawning beams from the pool, and both laser and random blocks answer the fail area by turning
 * off their collider, fading and marking themselves destroyed. ActiveLaserCount is shared with the
 * Laser effect: Fire raises it and the returning beam lowers it. BrickCollisionWrapper has no
 * reaction of its own and relays its body's events to a brick higher up in the tree.
 */
#include "legacy/bricks/SpecialBlocks.h"

#include "gameplay/effects/GameplayPoolController.h"
#include "legacy/bricks/BrickController.h"
#include "legacy/bricks/BrickEffects.h"
#include "legacy/common/KitLooks.h"
#include "legacy/common/KitPool.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/MeshRenderer.h"

namespace tandix {
namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float TurnPerStep = 0.5f;

void Fade(Object& owner, MeshRenderer* sprite) {
    if (!sprite) return;
    owner.Animate(1.0f, 0.0f, FadeSeconds, [sprite](float alpha) { KitLooks::SetAlpha(*sprite, alpha); });
}

}  // namespace

void LaserBlockController::OnCreate() {
    BlockController::OnCreate();
    if (_collider2D) _collider2D->OnTriggerEnter.Add(this, &LaserBlockController::OnTrigger);
    SetActive(true);
}

// Switching off stops the collider at once, while the sprite takes another 0.3 s to fade.
void LaserBlockController::SetActive(bool active) {
    _isActive = active;
    SetColliderStatus(active);
    if (!active) Fade(*this, SpriteRenderer);
}

void LaserBlockController::OnFixedStep() {
    if (!_isActive || RotateDirection == 0) return;
    Node& body = *BlockTransform;
    // A negative direction adds half a degree per fixed step, which is counter-clockwise, so a
    // full turn takes 720 steps.
    body.SetLocalRotation(Euler({0, 0, RotateDirection < 0 ? TurnPerStep : -TurnPerStep}) * body.LocalRotation());
}

void LaserBlockController::OnTrigger(Body2D& other) {
    const std::string& tag = other.GetNode().tag;
    if (tag == "Ball") {
        // The limit is asked once per pass, so a full laser may go one over it.
        if (GameplayPoolController::ActiveLaserCount() >= MaxActiveLasers) return;
        if (Vertical) Fire(VerticalEffectSpawnTransform);
        if (Horizontal) Fire(HorizontalEffectSpawnTransform);
    } else if (tag == "FailArea") {
        SetActive(false);
        IsDestroyed = true;
    }
}

void LaserBlockController::Fire(Node* spawnTransform) {
    if (!LaserPrefab) return;
    // The beam starts from the block's own centre; the spawn node supplies just the angle.
    Node& laser = KitPool::Get().Spawn(*LaserPrefab, GetNode().Position(),
                                       spawnTransform ? spawnTransform->Rotation() : NoRotation);
    // A Laser does not play when it is enabled, so without this call it would neither hit anything
    // nor return to the pool.
    if (Laser* effect = laser.Find<Laser>()) effect->PlayLaserAnimation();
    ++GameplayPoolController::ActiveLaserCount();
}

void RandomBlockController::OnCreate() {
    BlockController::OnCreate();
    if (_collider2D) _collider2D->OnTriggerEnter.Add(this, &RandomBlockController::OnTrigger);
}

void RandomBlockController::OnTrigger(Body2D& other) {
    if (other.GetNode().tag != "FailArea") return;
    SetColliderStatus(false);
    Fade(*this, SpriteRenderer);
    IsDestroyed = true;
}

void BrickCollisionWrapper::OnStart() {
    // The search starts at the parent, so a brick on the wrapper's own node is not considered.
    Node* parent = GetNode().Parent();
    _brickController = parent ? parent->FindInParents<BrickController>() : nullptr;
    Body2D* own = GetNode().Find<Body2D>();
    if (!own || !_brickController) return;
    // The callbacks hold a handle rather than the bare pointer, so events that arrive after the
    // brick is gone are dropped.
    Handle<BrickController> brick(_brickController);
    own->OnCollisionEnter.Add(this, [brick](const Collision2D& hit) {
        if (brick) brick->OnBodyCollision(hit);
    });
    own->OnTriggerEnter.Add(this, [brick](Body2D& other) {
        if (brick) brick->OnBodyTriggerEnter(other);
    });
    own->OnTriggerExit.Add(this, [brick](Body2D& other) {
        if (brick) brick->OnBodyTriggerExit(other);
    });
}

}  // namespace tandix
