/*
 * Shows the bar empty and eases it onward from its current value: adding 0.2 at 0.5 ends at 0.7.
 */
#include "ui/widgets/RewardFillBar.h"

namespace tandix {

void RewardFillBar::ActivateFillBar() {
    SetValue(0);
    SetVisible(true);
}

Tween RewardFillBar::FillWithEase(float progress, float duration, Ease ease, Action onFillWithEase) {
    return TweenValue(Value() + progress, duration).Ease(ease).OnComplete(std::move(onFillWithEase));
}

}  // namespace tandix
