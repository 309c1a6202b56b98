/*
 * Opens the protected freeze and fly-in of CurrencyBar to screens that grant diamonds: they freeze
 * the bar, add the diamonds, then call CollectDiamond to count them in.
 */
#pragma once

#include "economy/gold/CurrencyBar.h"

namespace tandix {

class DiamondBarUI : public CurrencyBar {
public:
    void SetDiamondBarFreezeStatus(bool frozen) { SetFrozen(frozen); }
    void CollectDiamond(int diamondAmount, bool showCollectAmountText = true, Vec2 collectStartPos = Vec2(0),
                        Action onCollectComplete = {}) {
        Collect(diamondAmount, showCollectAmountText, collectStartPos, std::move(onCollectComplete));
    }

private:
    void BuildLayout() override;
    void OnCreate() override;
    int Balance() const override;
};

}  // namespace tandix
