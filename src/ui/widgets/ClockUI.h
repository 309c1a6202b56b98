#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// A little clock whose hand ticks round, to stand beside a countdown. 64 units unless it is sized.
class ClockUI : public Widget {
    void BuildLayout() override;
    void OnStart() override;
    void Draw(Painter& painter) override;

    float _handDegrees = 0;  // clockwise from twelve
};

}  // namespace tandix
