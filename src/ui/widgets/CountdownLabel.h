#pragma once

#include <functional>
#include <string>

#include "platform/ui/Builder.h"
#include "platform/ui/Theme.h"
#include "platform/ui/widgets/LabelWidget.h"

namespace tandix {

/// A label that shows a remaining time, and keeps it up to date while it is visible.
class CountdownLabel : public LabelWidget {
public:
    using Format = std::string (*)(int seconds);
    /// "02:30:00" or "12:05".
    static std::string Clock(int seconds);
    /// "1d 1h", "1h 2m" or "45s".
    static std::string Words(int seconds);
    /// "3 Days" from two days up, else "25:04:09" or "04:09" with its seconds.
    static std::string ClockOrDays(int seconds);

    explicit CountdownLabel(const TextStyle& style = Theme::Small, Format format = Clock);

    /// `remaining` answers in seconds. Once it is 0 or less the label stops at zero and calls `onFinished`, never from
    /// inside this call.
    void Start(std::function<int()> remaining, Action onFinished = {});
    void Stop() { _remaining = nullptr; }

private:
    void OnUpdate() override;
    int Refresh();

    Format _format;
    std::function<int()> _remaining;
    Action _onFinished;
    int _shownSeconds = -1;
};

/// A dark capsule with a clock and a countdown.
Ui CountdownPill(Handle<CountdownLabel>& label, CountdownLabel::Format format = CountdownLabel::Clock);

}  // namespace tandix
