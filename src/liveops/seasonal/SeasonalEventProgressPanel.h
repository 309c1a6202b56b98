#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// Stands under a level-end popup while the seasonal event runs.
class SeasonalEventProgressPanel : public Widget {
public:
    /// Shows the event's picture and the player's points.
    void Init();
};

}  // namespace tandix
