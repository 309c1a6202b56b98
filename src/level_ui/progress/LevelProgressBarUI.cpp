#include "level_ui/progress/LevelProgressBarUI.h"

#include <fmt/core.h>

#include "level_ui/common/Flight.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr float FadeSeconds = 0.2f;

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
}

void LevelProgressBarUI::StartLevelProgress(int level, float target, const Swatch& completed) {
    _completed = completed;
    _targetProgressValue = target;
    _targetOffset = 0;
    _shouldProgress = false;
    _startLevelText->SetText(level);
    _finishLevelText->SetText(level + 1LL);
    _start->SetStyle(Disc(completed));
    _finish->SetStyle(Disc(Theme::Cream));
    _bar->SetSwatch(completed);
    ShowFill(0);

    KillTweens();
    SetVisible(true);
    SetAlpha(0);
    TweenAlpha(1, FadeSeconds).OnComplete(this, [this] { _shouldProgress = true; });
}

void LevelProgressBarUI::StopLevelProgress() {
    _shouldProgress = false;
    KillTweens();
    SetAlpha(1);
    TweenAlpha(0, FadeSeconds).OnComplete(this, [this] { SetVisible(false); });
}

void LevelProgressBarUI::OnLateUpdate() {
    if (!_shouldProgress) return;
    ShowFill(InverseLerp(0, _targetProgressValue, _targetOffset));
    if (_bar->Value() < 1) return;
    _shouldProgress = false;
    _finish->SetStyle(Disc(_completed));
    ShakeScale(*_finish, {0.6f, 0.4f});
}

void LevelProgressBarUI::ShowFill(float fill) {
    _bar->SetValue(fill);
    _bar->SetText(fmt::format("%{}", FloorToInt(fill * 100)));
}

}  // namespace tandix
