#pragma once

#include "economy/gold/CurrencyBar.h"

namespace tandix {

/// The player's gold on a popup of the level. It keeps up by itself: gains fly in as coins.
class GoldCounter : public CurrencyBar {
public:
    explicit GoldCounter(bool groupsDigits = false) { _groupsDigits = groupsDigits; }

    /// Shows the balance less an amount that is promised but not yet taken.
    void Hold(int amount);

private:
    void BuildLayout() override;
    int Balance() const override;

    int _held = 0;
};

}  // namespace tandix
