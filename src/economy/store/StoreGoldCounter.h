#pragma once

#include "economy/gold/CurrencyBar.h"

namespace tandix {

/// The gold counter inside a store popup. Every gain flies into it by itself.
class StoreGoldCounter : public CurrencyBar {
public:
    /// Units: how far from their start the coins scatter, and how far the amount rises.
    StoreGoldCounter(float spread, float amountRise);

private:
    void BuildLayout() override;
    void OnCreate() override;
    int Balance() const override;
};

}  // namespace tandix
