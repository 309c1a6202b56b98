/*
 * Carries a picture along a stored path of six points, one awaited jump after another. NimboJump
 * starts the coroutine JumpAlong, which hides the widget at the path's start, shows this one in
 * its place and, after the fifth jump, hands over to the widget at the end. SetNimboTransform has
 * to run before the jumps, because it sets the origin that LocalPositionOf adds to their targets.
 */
#include "liveops/saga_map/SagaMapNimboController.h"

#include "platform/ui/Ui.h"

namespace tandix {

void SagaMapNimboController::BuildLayout() {
    Add(Picture(_picture).Size(150));
    SetAlpha(0);
}

Vec3 SagaMapNimboController::LocalPositionOf(Vec2 point) const {
    return _origin + Vec3(point, 0);
}

// The points stand upright at scale 1, as the mascot does there.
void SagaMapNimboController::SetNimboTransform(Vec2 target) {
    GetNode().SetLocalScale(Vec3(1));
    SetOffset(Vec2(0));
    // Read while the offset is zero. Read after the next call, it would already hold the target,
    // and later jumps would count that twice.
    _origin = GetNode().LocalPosition();
    SetOffset(target);
}

void SagaMapNimboController::NimboJump(int pathId, Action complete) {
    Run(JumpAlong(pathId, std::move(complete)));
}

Task SagaMapNimboController::JumpAlong(int pathId, Action complete) {
    // A bad id or a path of fewer than six points ends the walk without calling complete.
    if (pathId < 0 || pathId >= static_cast<int>(_allPaths.size())) co_return;
    const Path& path = _allPaths[pathId];
    if (path.PathSteps.size() < 6) co_return;
    if (path.start) path.start->SetAlpha(0);
    SetAlpha(1);
    SetNimboTransform(path.PathSteps[0]);
    _isJumping = true;
    for (size_t k = 1; k < 5; ++k) {
        co_await GetNode().TweenLocalJump(LocalPositionOf(path.PathSteps[k] + generalOffset), Power, 1, LegSeconds);
    }
    // The last leg turns it to face the way the mascot at the next stage faces.
    const float facing = path.end ? path.end->GetNode().LocalScale().x : 1.0f;
    // Not awaited, so the turn runs during the last jump.
    GetNode().TweenScale(Vec3(facing, 1, 1), LegSeconds);
    co_await GetNode().TweenLocalJump(LocalPositionOf(path.PathSteps[5]), Power, 1, LegSeconds);
    SetOffset(path.PathSteps[5]);
    SetAlpha(0);
    if (path.end) path.end->SetAlpha(1);
    _isJumping = false;
    if (complete) complete();
}

Task SagaMapNimboController::Jump(const Path& path, float power, float duration, int time, Action complete) {
    for (size_t k = 1; k < path.PathSteps.size() && k < 6; ++k) {
        if (!GetNode().Parent()) break;
        const Vec3 target = GetNode().Parent()->ToWorld(LocalPositionOf(path.PathSteps[k]));
        co_await GetNode().TweenJump(target, power, time, duration);
        co_await Seconds(0.5f);
    }
    if (complete) complete();
}

}  // namespace tandix
