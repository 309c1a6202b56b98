#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// The toy shop behind the main page, with drifting clouds and balloons, butterflies, and pairs of toys that float
/// together in bubbles and pop. All of it follows from the clock, so it has no state.
class MenuScenery : public Widget {
    void Draw(Painter& painter) override;
};

}  // namespace tandix
