#pragma once

#include <vector>

#include "platform/runtime/Component.h"

namespace tandix {

class KitText;
struct KitTemplate;

/// The aiming guide of the brick kit: a marker at the aim point, a dot every half unit from the ball to it, and five
/// more for the bounce beyond it.
class TargetLineDisplayer : public Component {
public:
    static constexpr int BounceDots = 5;
    static constexpr float DotSpacing = 0.5f;

    Node* TargetBall = nullptr;
    const KitTemplate* MiniTargetBallPrefab = nullptr;
    Vec3 ShowingTargetPosition{0};
    bool IsShowing = false;

    void ShowTarget(Vec3 ballPosition, Vec3 targetPosition);
    void HideTarget();
    void SupplyRequiredBalls(int count);
    const std::vector<Node*>& Dots() const { return _miniTargetBalls; }

private:
    std::vector<Node*> _miniTargetBalls;
};

/// "+N" over a block that turned, gone after 1.5 s. A counter made without a text gets its own.
class RotateCountText : public Component {
public:
    KitText* Text = nullptr;

    void Init(int rotateCount, float x, float y);

protected:
    void OnCreate() override;
};

}  // namespace tandix
