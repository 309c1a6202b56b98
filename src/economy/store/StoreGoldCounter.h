#pragma once

#include "economy/gold/CurrencyBar.h"

namespace tandix {

/// The gold counter inside a store popup. Every gain flies into it by itself.
class StoreGoldCounter : public CurrencyBar {
public:
    struct Motion {
        float spread;      // units: how far from their start the coins scatter
        float amountRise;  // units
        float peakScale, endScale;
    };

    explicit StoreGoldCounter(const Motion& motion);

private:
    void BuildLayout() override;
    void OnCreate() override;
    int Balance() const override;
};

}  // namespace tandix
