#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Math.h"

namespace tandix {

/// The gold counter of the top bar as a screen that grants gold holds it: still from a claim's or a purchase's start
/// until the coins fly in. The menu's gold bar is one; a side button finds it in the scene.
class HeldGoldCounter {
public:
    virtual ~HeldGoldCounter() = default;

    virtual void SetGoldBarFreezeStatus(bool frozen) = 0;
    /// `collectStartPos` is in canvas space; zero means just below the bar.
    virtual void CollectCoin(int coinAmount, bool showCollectAmountText, Vec2 collectStartPos,
                             Action onCollectComplete) = 0;
};

/// The life counter of the top bar, held the same way for infinite-life time.
class HeldLifeCounter {
public:
    virtual ~HeldLifeCounter() = default;

    virtual void SetLifeBarFreezeStatus(bool frozen) = 0;
    /// For what was already granted; 0 or less only unfreezes the bar.
    virtual void CollectInfiniteLife(int infiniteLifeRewardMinutes) = 0;
};

}  // namespace tandix
