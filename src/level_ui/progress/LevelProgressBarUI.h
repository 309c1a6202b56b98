#pragma once

#include "platform/ui/Styles.h"
#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class PanelWidget;
class ProgressBarWidget;

/// A bar from one level's number to the next, which fills towards a target and celebrates reaching it.
class LevelProgressBarUI : public Widget {
public:
    /// `completed` is the hue of the part that is reached.
    void StartLevelProgress(int level, float target, const Swatch& completed);
    void SetTargetProgress(float progress) { _targetOffset = progress; }
    void StopLevelProgress();
    void SetLevelProgressStatus(bool status) { SetVisible(status); }
    bool IsRunning() const { return _shouldProgress; }

private:
    void BuildLayout() override;
    void OnLateUpdate() override;
    void ShowFill(float fill);

    Handle<PanelWidget> _start, _finish;
    Handle<LabelWidget> _startLevelText, _finishLevelText;
    Handle<ProgressBarWidget> _bar;
    Swatch _completed;
    float _targetProgressValue = 0;
    float _targetOffset = 0;
    bool _shouldProgress = false;
};

}  // namespace tandix
