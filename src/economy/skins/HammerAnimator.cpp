/*
 * Plays a hammer's preview with tweens; Play first ends the running ones and resets the rotation,
 * so an endless sway does not outlive a change of state.
 */
#include "economy/skins/HammerAnimator.h"

#include <cmath>

namespace tandix {

void HammerAnimator::Play(std::string_view state) {
    KillTweens(true);
    GetNode().SetLocalRotation(NoRotation);
    if (state != PreviewAnimation) return;

    GetNode().SetLocalScale(0.5f);
    TweenScale(1, 0.35f).Ease(Ease::OutBack).Unscaled();
    const auto sway = [this](float phase) {
        // The turn peaks at 45 degrees when phase is Pi / 2, where the roll is back at 0. Both are
        // 0 at 0 and at 2 Pi, so the loop repeats without a jump.
        GetNode().SetLocalEuler({0, 45 * std::sin(phase), 5 * std::sin(2 * phase)});
    };
    Animate(0.0f, 2 * Pi, 5, sway).Ease(Ease::Linear).Loops(Tween::Forever).Unscaled();
}

}  // namespace tandix
