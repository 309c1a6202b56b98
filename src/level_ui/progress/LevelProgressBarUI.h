#pragma once

#include <string>

#include "platform/ui/Styles.h"
#include "platform/ui/Widget.h"

namespace tandix {

class Animator;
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
    /// The start score and half a point for every percent of the fill.
    int CurrentScore() const { return _currentScore; }

private:
    void BuildLayout() override;
    void OnLateUpdate() override;
    void ShowFill(float fill);

    Handle<PanelWidget> _start, _finish;
    Handle<LabelWidget> _startLevelText, _finishLevelText;
    Handle<ProgressBarWidget> _bar;
    Handle<Animator> _progressAnimator;
    Swatch _completed;
    bool _shouldProgress = false;
    float _targetProgressValue = 0;
    float _targetOffset = 0;
    float _progressOffset = 0;
    int _startScore = 0;
    int _currentScore = 0;
    std::string _progressFinishAnimationKey = "LevelProgress";
};

}  // namespace tandix
