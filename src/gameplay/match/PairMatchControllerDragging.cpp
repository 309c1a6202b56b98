/*
 * Turns touches into dragged items. A touch down casts a ray through the finger to choose an item,
 * a drag event casts again onto the drag surface to set a target, and the fixed step eases the
 * held item toward that target. The release hands the item to the match point if it is listed as
 * waiting there, and throws it otherwise. `_movingPairMatchItem` links these steps: it is set on
 * pick-up, emptied on release, and the fixed step does nothing while it is null.
 */
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/match/MatchPoint.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/stage/GameplayLayers.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/SmoothDamp.h"

namespace tandix {
namespace {

constexpr uint32_t ItemLayers = LayerMask(GameplayLayers::RestingItems, GameplayLayers::ActiveItems);
constexpr float RayReach = 40;
constexpr float SmallestSphereRadius = 0.02f;
constexpr size_t MostSphereHits = 20;

constexpr float MoveSmoothTime = 0.02f;
constexpr float ThrowForceMultiplier = 35;  // impulse for each unit that the item trailed the finger

Vec2 FingerPosition() {
    const std::optional<Touch> touch = Input::GetTouch();
    return touch ? touch->position : Vec2(0);
}

// The body that was hit may sit on a child node, so the item is searched for among its parents. An
// item that is already merging counts as no item.
PairMatchItem* ItemOf(const RaycastHit& hit) {
    PairMatchItem* item = hit.body ? hit.body->GetNode().FindInParents<PairMatchItem>() : nullptr;
    return item && !item->IsMerging ? item : nullptr;
}

}  // namespace

PairMatchItem* PairMatchController::DetectPairMatchItem() const {
    return _isPairMatchItemDetecting ? FindItemAt(FingerPosition()) : nullptr;
}

PairMatchItem* PairMatchController::FindItemAt(Vec2 pixel) const {
    Physics& physics = Global<Physics>();
    const Ray ray = _parts.viewCamera.ScreenPointToRay(pixel);
    // A pick blocker anywhere within reach rejects the touch, even one that stands behind an item.
    if (physics.Raycast(ray, RayReach, LayerMask(GameplayLayers::PickBlockers))) return nullptr;

    const std::optional<RaycastHit> hit = physics.Raycast(ray, RayReach, ItemLayers);
    PairMatchItem* item = hit ? ItemOf(*hit) : nullptr;
    // A direct hit wins over the wider search. With `useSphereCast` off, a miss stays null.
    return item || !useSphereCast ? item : FindItemNear(ray, pixel);
}

PairMatchItem* PairMatchController::FindItemNear(const Ray& ray, Vec2 pixel) const {
    const auto half = static_cast<float>(std::max(Screen::Width() / 2, 1));
    // The search widens toward the sides of the screen. At a width of 1080, half is 540: a touch
    // at x = 810 is 270 off centre and gets half of `itemDetectSphereRadius`, while one at x = 540
    // gets the minimum of 0.02.
    const float radius = glm::clamp(itemDetectSphereRadius * std::abs(pixel.x - half) / half, SmallestSphereRadius,
                                    itemDetectSphereRadius);
    std::vector<RaycastHit>& hits = _detectPairMatchItemRaycastHits;
    hits = Global<Physics>().SphereCastAll(ray, radius, RayReach, ItemLayers);
    hits.resize(std::min(hits.size(), MostSphereHits));

    const PairMatchItem* wanted = prioritizeMatching ? _matchingPairMatchItem.Get() : nullptr;
    PairMatchItem* nearest = nullptr;
    for (const RaycastHit& hit : hits) {
        PairMatchItem* item = ItemOf(hit);
        // With `prioritizeMatching` on, an item of the seated item's type ends the search at once.
        // Otherwise the first usable hit in the cast's order is taken.
        if (item && wanted && item->PairMatchItemType == wanted->PairMatchItemType) return item;
        if (!nearest) nearest = item;
    }
    return nearest;
}

void PairMatchController::StartMovePairMatchItem() {
    // The release of the last touch goes unreported when a popup was open at the time.
    StopMovePairMatchItem();
    // Has to be set before the lookup, which returns null while detection is off.
    _isPairMatchItemDetecting = true;
    PairMatchItem* item = DetectPairMatchItem();
    if (!item) return;

    // Picking up the seated item empties the seat, so the next arrival is seated first instead of
    // being compared with an item that has left.
    if (item == _matchingPairMatchItem) _matchingPairMatchItem = nullptr;
    _movingPairMatchItem = item;
    item->StartMoveItem(GameplayLayers::ActiveItems);
    // With the target at the item's own position and no smoothing speed left from an earlier drag,
    // the item holds still until the first drag event.
    _targetPairMatchItemPos = item->Position();
    _referencePairMatchItemVelocity = Vec3(0);

    OnPairItemMoveStarted.Raise();
}

void PairMatchController::OnMovePairMatchItem(Vec3 /*touchDelta*/, Vec3 /*totalTouchDelta*/) {
    const Ray ray = _parts.viewCamera.ScreenPointToRay(FingerPosition());
    const auto hit = Global<Physics>().Raycast(ray, RayReach, LayerMask(GameplayLayers::DragSurface));
    // When the finger is off the drag surface, the last target stays in force.
    if (!hit) return;

    const float offset = _movingPairMatchItem ? _movingPairMatchItem->GetMovePositionYOffset() : 0;
    _targetPairMatchItemPos = ClampPairMatchItemMovePosition(hit->point, offset);
}

Vec3 PairMatchController::ClampPairMatchItemMovePosition(Vec3 position, float offset) const {
    const TrayLimits::Sides& move = _limits.move;
    return {glm::clamp(position.x, move.left, move.right), MovePosY + offset,
            glm::clamp(position.z, move.bottom, move.top)};
}

void PairMatchController::OnFixedStep() {
    PairMatchItem* item = _movingPairMatchItem;
    if (!_isPairMatchActive || !item) return;
    // The item is placed by position here, so any velocity that physics gave it is cleared on each
    // step; it would otherwise add to the smoothed motion.
    item->ResetAllVelocity();
    item->GetNode().SetPosition(SmoothDamp(item->Position(), _targetPairMatchItemPos, _referencePairMatchItemVelocity,
                                           MoveSmoothTime, Time::FixedDelta));
}

void PairMatchController::OnLateUpdate() {
    PairMatchItem* item = _movingPairMatchItem;
    _parts.matchPoint.SetInviting(item && Contains(_waitingPairMatchItemList, item));
}

void PairMatchController::StopMovePairMatchItem() {
    _isPairMatchItemDetecting = false;
    // Emptied before the match point is told, because IsLoose rejects the item that is still held.
    // It also makes a repeated call return early, without raising the completed event twice.
    PairMatchItem* item = std::exchange(_movingPairMatchItem, nullptr);
    if (!item) return;

    item->StopMoveItem();
    if (Contains(_waitingPairMatchItemList, item)) {
        OnPairMatchItemEnterCollisionWithMatchPoint(*item);
    } else {
        Throw(*item);
    }
    OnPairItemMoveCompleted.Raise();
}

// The item lags behind its target, so the gap between them stands for the finger's speed. A gap of
// 0.1 along x gives an impulse of 3.5 there; an item that has caught up simply drops.
void PairMatchController::Throw(PairMatchItem& item) {
    const Vec3 impulse = (_targetPairMatchItemPos - item.Position()) * ThrowForceMultiplier;
    item.AddForce(impulse, ForceMode::Impulse);
}

}  // namespace tandix
