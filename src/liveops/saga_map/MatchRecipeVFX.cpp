/*
 * Shows a matched item's picture jumping to its goal, invisible until Init fades it in and sends
 * it off.
 */
#include "liveops/saga_map/MatchRecipeVFX.h"

#include "platform/ui/Ui.h"

namespace tandix {

void MatchRecipeVFX::BuildLayout() {
    SetAlpha(0);
    Label(Theme::Strong).Hidden().Bind(ScoreText);
    Picture().Size(130).Bind(GoalIcon);
    Particles().Bind(_endSparkle);
}

void MatchRecipeVFX::Init(Widget& target, Image icon, Action action) {
    constexpr float JumpPower = 5;  // units of the canvas, the space its goal stands in
    ScoreText->SetVisible(false);
    GoalIcon->SetImage(std::move(icon));
    TweenAlpha(1, 0.25f);
    // The action runs on landing. The node outlives the 0.2 s fade and goes after 1.5 s, which
    // leaves time for a sparkle.
    GetNode().TweenLocalJump(OffsetTo(target), JumpPower, 1, 1).Ease(Ease::InOutSine).OnComplete(this, [this, action] {
        GoalIcon->TweenAlpha(0, 0.2f);
        DestroyNode(1.5f);
        action();
    });
}

void MatchRecipeVFX::PlaySparkle() {
    _endSparkle->Burst(Vec2(0), 30, 140);
}

}  // namespace tandix
