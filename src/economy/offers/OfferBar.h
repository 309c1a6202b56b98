#pragma once

#include "ui/menu/SideButton.h"

namespace tandix {

/// The menu button of an offer. It holds the menu's counters still during its purchase, and flies the goods in.
class OfferBar : public SideButton {
public:
    using SideButton::SideButton;

protected:
    /// Overriders call it first.
    void OnCreate() override;

    /// Until `CollectIntoBars`; a purchase that ends in any other way releases them.
    void FreezeBars();
    bool AreBarsFrozen() const { return _isFreezing; }
    /// For goods that were already granted. An amount of 0 only releases its bar.
    void CollectIntoBars(int gold, int infiniteLifeMinutes);

private:
    void ReleaseBars();

    bool _isFreezing = false;
};

}  // namespace tandix
