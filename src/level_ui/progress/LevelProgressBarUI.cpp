/*
 * Fills a bar from the progress that its caller reports and plays a wobble once the target is
 * reached. StartLevelProgress resets everything and fades the bar in, and only the end of that
 * fade sets _shouldProgress. From then on OnLateUpdate turns the latest offset into a fill, a
 * percentage and a score on every late update, until the bar is full or StopLevelProgress clears
 * the flag.
 */
#include "level_ui/progress/LevelProgressBarUI.h"

#include <fmt/core.h>

#include <numbers>

#include "platform/tween/Animator.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr int PointsForAFullBar = 50;

PanelStyle Disc(const Swatch& swatch) {
    return swatch.Plate(999, 10);
}

}  // namespace

void LevelProgressBarUI::BuildLayout() {
    const auto end = [](Handle<PanelWidget>& disc, Handle<LabelWidget>& text) {
        return Panel(Disc(Theme::Cream), {Label(Theme::Heading).SingleLine().Bind(text)})
            .Size(130)
            .Padding({12, 0, 12, 10})
            .Bind(disc);
    };
    Row({end(_start, _startLevelText), ProgressBar().Size(520, 64).Bind(_bar), end(_finish, _finishLevelText)}).Gap(8);
    SetAlpha(0);

    // The finish: the next level's disc wobbles and settles.
    _progressAnimator = &_finish->GetNode().Add<Animator>();
    _progressAnimator->AddState(_progressFinishAnimationKey,
                                {.duration = 0.6f, .pose = [this](float progress) {
                                     // Six half turns make three full swings, whose reach shrinks
                                     // from 0.4 to 0. At a twelfth of the way the scale is about
                                     // 1.37, and at the end it is exactly 1.
                                     const float wobble = std::sin(progress * 6 * std::numbers::pi_v<float>);
                                     _finish->SetScale(1 + 0.4f * (1 - progress) * wobble);
                                 }});
    _progressAnimator->SetEnabled(false);
}

void LevelProgressBarUI::StartLevelProgress(int level, float target, const Swatch& completed) {
    _completed = completed;
    _targetProgressValue = target;
    _targetOffset = _progressOffset = 0;
    _startScore = _currentScore = 0;
    _shouldProgress = false;
    _progressAnimator->SetEnabled(false);
    _startLevelText->SetText(level);
    // The sum is made in 64 bits, so that the largest int level does not overflow.
    _finishLevelText->SetText(level + 1LL);
    _start->SetStyle(Disc(completed));
    _finish->SetStyle(Disc(Theme::Cream));
    _bar->SetSwatch(completed);
    ShowFill(0);

    KillTweens();
    SetVisible(true);
    SetAlpha(0);
    // Progress that arrives during the fade is kept in _targetOffset and shows on the first update
    // after it. IsRunning stays false until then.
    TweenAlpha(1, FadeSeconds).OnComplete(this, [this] { _shouldProgress = true; });
}

void LevelProgressBarUI::StopLevelProgress() {
    _shouldProgress = false;
    // Stopping during the fade-in must also drop that tween, whose completion would switch the
    // updates on again.
    KillTweens();
    SetAlpha(1);
    TweenAlpha(0, FadeSeconds).OnComplete(this, [this] {
        _progressAnimator->SetEnabled(false);
        SetVisible(false);
    });
}

void LevelProgressBarUI::OnLateUpdate() {
    if (!_shouldProgress) return;
    const float reached = _targetOffset + _progressOffset;
    // A target of 0 would divide by zero, so it keeps the bar empty and never finishes. With a
    // target of 8 and an offset of 6 the fill is 0.75, and the score is 37.5 rounded down to 37.
    ShowFill(_targetProgressValue == 0 ? 0 : std::clamp(reached / _targetProgressValue, 0.0f, 1.0f));
    _currentScore = _startScore + FloorToInt(_bar->Value() * PointsForAFullBar);
    if (_bar->Value() < 1) return;
    _finish->SetStyle(Disc(_completed));
    _progressAnimator->SetEnabled(true);
    _progressAnimator->Play(_progressFinishAnimationKey);
    // Clearing the flag makes the finish play once for each start, and later offsets no longer
    // move the bar.
    _shouldProgress = false;
}

void LevelProgressBarUI::ShowFill(float fill) {
    _bar->SetValue(fill);
    _bar->SetText(fmt::format("%{}", FloorToInt(fill * 100)));
}

}  // namespace tandix
