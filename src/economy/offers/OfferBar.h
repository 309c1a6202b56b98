#pragma once

#include "ui/menu/SideButton.h"

namespace tandix {

/// The menu button of an offer. It holds the menu's counters still during its purchase, and flies the goods in; a
/// purchase that ends without them releases the counters.
class OfferBar : public SideButton {
public:
    using SideButton::SideButton;

protected:
    /// Overriders call it first.
    void OnCreate() override;
};

}  // namespace tandix
