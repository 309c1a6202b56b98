#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class LifeBarUI : public Widget {
public:
    /// While set, the bar does not follow the lives.
    bool lifeBarFreezed = false;

    void CollectInfiniteLife(int minutes);
};

}  // namespace tandix
