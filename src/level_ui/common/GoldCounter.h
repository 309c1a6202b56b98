#pragma once

#include "ui/widgets/CurrencyBar.h"

namespace tandix {

/// The player's gold on a popup of the level. It keeps up by itself: gains fly in as coins.
class GoldCounter : public CurrencyBar {
public:
    explicit GoldCounter(bool groupsDigits = false) { _groupsDigits = groupsDigits; }

private:
    void BuildLayout() override;
    int Balance() const override;
};

}  // namespace tandix
