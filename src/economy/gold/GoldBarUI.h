#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class GoldBarUI : public Widget {
public:
    /// While set, the bar does not follow the balance.
    bool goldBarFreezed = false;

    void CollectCoin(int coinAmount, bool showCollectAmountText, Vec2 collectStartPos, Action onCollectComplete);
};

}  // namespace tandix
