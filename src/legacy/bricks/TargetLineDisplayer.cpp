/*
 * Draws the aiming guide from pooled dots and shows the short-lived turn counter. ShowTarget works
 * out how many dots the line needs, lets SupplyRequiredBalls grow or shrink the list to that
 * number, and then places them by index, the line first and the bounce after it. HideTarget asks
 * for zero dots, which returns them all to the pool.
 */
#include "legacy/bricks/TargetLineDisplayer.h"

#include "legacy/common/KitPool.h"
#include "legacy/common/KitText.h"

namespace tandix {

void TargetLineDisplayer::ShowTarget(Vec3 ballPosition, Vec3 targetPosition) {
    // A target at the exact origin means that there is no aim; whatever is already showing is left
    // as it is.
    if (targetPosition == Vec3(0)) return;
    IsShowing = true;
    ShowingTargetPosition = targetPosition;
    if (TargetBall) {
        TargetBall->SetActive(true);
        TargetBall->SetPosition(targetPosition);
    }
    const float distance = glm::distance(ballPosition, targetPosition);
    // Two dots per unit matches DotSpacing: a distance of 2.3 gives 4 dots, at 0.5, 1, 1.5 and 2
    // from the ball.
    const int count = static_cast<int>(2 * distance);
    SupplyRequiredBalls(count + BounceDots);
    // When ball and target coincide there is no direction to normalise, so the step is zero and
    // the bounce dots gather on the target.
    const Vec3 step = distance > 1e-5f ? (targetPosition - ballPosition) / distance * DotSpacing : Vec3(0);
    // Without a dot template there are no dots to place; the marker alone shows the aim.
    const auto place = [this](int index, Vec3 at) {
        if (index < static_cast<int>(_miniTargetBalls.size()))
            _miniTargetBalls[static_cast<size_t>(index)]->SetPosition(at);
    };
    for (int i = 1; i <= count; ++i) place(i - 1, ballPosition + step * float(i));
    // Off the top wall the bounce turns back down; off a side wall it turns back across.
    const Vec3 bounce = targetPosition.y >= 4 ? Vec3(step.x, -step.y, 0) : Vec3(-step.x, step.y, 0);
    for (int k = 1; k <= BounceDots; ++k) place(count + k - 1, targetPosition + bounce * float(k));
}

void TargetLineDisplayer::SupplyRequiredBalls(int count) {
    KitPool& pool = KitPool::Get();
    // The prefab test is part of the loop condition, so without a template the list stays short
    // and the loop still ends.
    while (static_cast<int>(_miniTargetBalls.size()) < count && MiniTargetBallPrefab)
        _miniTargetBalls.push_back(&pool.Spawn(*MiniTargetBallPrefab, GetNode().Position(), NoRotation, &GetNode()));
    while (static_cast<int>(_miniTargetBalls.size()) > count) {
        pool.Despawn(*_miniTargetBalls.back());
        _miniTargetBalls.pop_back();
    }
}

void TargetLineDisplayer::HideTarget() {
    IsShowing = false;
    if (TargetBall) TargetBall->SetActive(false);
    SupplyRequiredBalls(0);
}

void RotateCountText::OnCreate() {
    if (!Text) Text = &KitText::Add(GetNode(), {0, 0, -0.5f}, 0.5f);
}

void RotateCountText::Init(int rotateCount, float x, float y) {
    // Uses the text that OnCreate supplies when none was set, so it has to run after creation.
    Text->SetText("+" + std::to_string(rotateCount));
    GetNode().SetPosition({x, y + 0.5f, 0});
    KitPool::Get().Despawn(GetNode(), 1.5f);
}

}  // namespace tandix
