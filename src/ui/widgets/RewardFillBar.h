#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Theme.h"
#include "platform/ui/widgets/ProgressBarWidget.h"

namespace tandix {

/// The progress towards a reward, 0 to 1.
class RewardFillBar : public ProgressBarWidget {
public:
    explicit RewardFillBar(const Swatch& swatch = Theme::Green) : ProgressBarWidget(swatch) {}

    /// Shows it empty.
    void ActivateFillBar();
    void DeactivateFillBar() { SetVisible(false); }
    void SetFillBarProgress(float progress) { SetValue(progress); }
    void AddFillBarProgress(float progress) { SetValue(Value() + progress); }
    /// Adds `progress` over that time.
    Tween FillWithEase(float progress, float duration, Ease ease, Action onFillWithEase = {});
};

}  // namespace tandix
