/*
 * Runs the brick-clearing effects from the moment they are enabled until they go back to the pool.
 * Enabling arms _shouldRaycast and, except for Laser, starts the Play task. Play waits for the
 * visible moment, calls OnAnimationVisualAppear, which spends the flag on one wall-plane query
 * through Hit, then waits out the lifetime and despawns the node. LevelDestroyer uses the same
 * flag as a window during which OnUpdate queries on each frame.
 */
#include "legacy/bricks/BrickEffects.h"

#include <set>

#include "gameplay/effects/GameplayPoolController.h"
#include "legacy/bricks/BlockController.h"
#include "legacy/bricks/BrickController.h"
#include "legacy/common/KitPool.h"
#include "platform/physics2d/Body2D.h"
#include "platform/runtime/Time.h"

namespace tandix {
namespace {

Vec2 Flat(const Node* node) {
    const Vec3 p = node->Position();
    return {p.x, p.y};
}

BrickController* BrickOf(Body2D* body) {
    return body ? body->GetNode().FindInParents<BrickController>() : nullptr;
}

}  // namespace

void BrickEffect::OnEnable() {
    _shouldRaycast = true;
    if (PlaysWhenTaken()) PlayLaserAnimation();
}

void BrickEffect::PlayLaserAnimation() {
    // A run still in progress is stopped first, so that its old timer cannot despawn the node in
    // the middle of the new run.
    _playing.Stop();
    _playing = Run(Play());
}

Task BrickEffect::Play() {
    // The two waits add up to the lifetime: 0.2 s splits into 0.05 and 0.15. The min keeps the
    // second wait from going negative when a lifetime is shorter than the visible moment.
    co_await Seconds(std::min(VisualAppearSeconds, _lifetime));
    OnAnimationVisualAppear();
    co_await Seconds(_lifetime - std::min(VisualAppearSeconds, _lifetime));
    _shouldRaycast = false;
    OnReturned();
    KitPool::Get().Despawn(GetNode());
}

void BrickEffect::OnAnimationVisualAppear() {
    if (!std::exchange(_shouldRaycast, false)) return;
    CollideWithAppropriateBricks();
}

void BrickEffect::CollideWithAppropriateBricks() {
    Hit();
}

template <class Query>
void BrickEffect::HitBricks(const Query& found, void (BrickController::*hit)()) {
    // Handles are gathered before the first hit, because a hit may remove a brick that stands
    // later in the list; such a brick is then skipped.
    std::vector<Handle<BrickController>> bricks;
    for (Body2D* body : found) {
        if (BrickController* brick = BrickOf(body)) bricks.emplace_back(brick);
    }
    for (const Handle<BrickController>& brick : bricks) {
        if (brick) (brick.Get()->*hit)();
    }
}

void Laser::Hit() {
    if (!RaycastStartPos || !RaycastEndPos) return;
    std::vector<Body2D*> found;
    for (const RaycastHit2D& hit :
         Global<Physics2D>().SegmentAll(Plane2D::Wall, Flat(RaycastStartPos), Flat(RaycastEndPos), BrickLayerMask))
        found.push_back(hit.body);
    HitBricks(found, &BrickController::CollideWithLaser);
}

void Laser::OnReturned() {
    // Pairs with the increment in LaserBlockController::Fire, which frees a place under the laser
    // limit.
    --GameplayPoolController::ActiveLaserCount();
}

void LineDestroyer::Hit() {
    if (!RaycastStartPos || !RaycastEndPos) return;
    std::vector<Body2D*> found;
    for (const RaycastHit2D& hit :
         Global<Physics2D>().SegmentAll(Plane2D::Wall, Flat(RaycastStartPos), Flat(RaycastEndPos), BrickLayerMask))
        found.push_back(hit.body);
    HitBricks(found, &BrickController::CollideWithLineDestroyer);
}

void AdjacentDestroyer::Hit() {
    const Node& centre = RaycastStartPos ? *RaycastStartPos : GetNode();
    HitBricks(Global<Physics2D>().OverlapBox(Plane2D::Wall, Flat(&centre), RaycastSize, 0, BrickLayerMask),
              &BrickController::CollideWithAdjacentDestroyer);
}

void LevelDestroyer::OnEnable() {
    BrickEffect::OnEnable();
    // The base call has just armed the flag; it is cleared so that the wave clears nothing before
    // its visual-appear event.
    _shouldRaycast = false;
    _grownFor = 0;
    if (SpriteRenderer) SpriteRenderer->SetLocalScale(1);
}

void LevelDestroyer::OnUpdate() {
    if (!SpriteRenderer) return;
    // The shock wave's animation: it grows to three times its size over its life.
    _grownFor += Time::Delta();
    // Halfway, at 0.3 s, the scale is 1 + 2 * 0.5 = 2, which gives a hit box 3.2 wide. The 0.6
    // equals the lifetime passed to the constructor, so the two must change together.
    SpriteRenderer->SetLocalScale(1 + (GrownScale - 1) * std::min(_grownFor / 0.6f, 1.0f));
    if (!_shouldRaycast) return;
    const Vec3 scale = SpriteRenderer->LocalScale();
    const Vec2 size = Vec2(scale.x, scale.y) * RaycastSizeMultiplier;
    const Node& centre = RaycastStartPos ? *RaycastStartPos : GetNode();
    HitBricks(Global<Physics2D>().OverlapBox(Plane2D::Wall, Flat(&centre), size, 0, BrickLayerMask),
              &BrickController::CollideWithLevelDestroyer);
}

}  // namespace tandix
