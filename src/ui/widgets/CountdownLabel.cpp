/*
 * Asks a supplied function for the seconds left on every update and rewrites the text only when
 * the number changes. At zero it lets go of that function and reports the end once.
 */
#include "ui/widgets/CountdownLabel.h"

#include <algorithm>

#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "platform/ui/Ui.h"

namespace tandix {

std::string CountdownLabel::Clock(int seconds) {
    return TimeController::GetPrettyTimeTextAlternate(seconds);
}

std::string CountdownLabel::Words(int seconds) {
    return TimeController::GetPrettyTimeText(seconds, false, true);
}

std::string CountdownLabel::ClockOrDays(int seconds) {
    return TimeController::GetPrettyTimeTextAlternate(seconds, true, true);
}

CountdownLabel::CountdownLabel(const TextStyle& style, Format format) : LabelWidget(style), _format(format) {
    SetMaxLines(1);
}

void CountdownLabel::Start(std::function<int()> remaining, Action onFinished) {
    _remaining = std::move(remaining);
    _onFinished = std::move(onFinished);
    // No clamped time equals -1, so the first refresh writes the text even when it is 0.
    _shownSeconds = -1;
    Refresh();
}

void CountdownLabel::OnUpdate() {
    if (!_remaining || Refresh() > 0) return;
    // Stopping first lets the callback call `Start` again; stopping afterwards would wipe the new
    // source.
    Stop();
    _onFinished();
}

int CountdownLabel::Refresh() {
    // A time already past, such as -3, counts as 0.
    const int seconds = std::max(0, _remaining());
    if (seconds != _shownSeconds) SetText(_format(seconds));
    _shownSeconds = seconds;
    return seconds;
}

Ui CountdownPill(Handle<CountdownLabel>& label, CountdownLabel::Format format) {
    return Pill({Picture(Icon::Clock).Size(56), View<CountdownLabel>(Theme::Small, format).Bind(label)})
        .Padding({16, 8, 28, 8});
}

}  // namespace tandix
