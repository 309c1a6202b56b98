#pragma once

#include "core/time/ClockController.h"
#include "ui/menu/SideButton.h"

namespace tandix {

/// A timed event's button beside the menu's main page: its countdown ticks on the one-second clock from the first
/// `StartTicking` until the button goes away.
class LiveOpsSideButton : public SideButton, public IClock {
public:
    using SideButton::SideButton;

protected:
    /// Once; later calls change nothing.
    void StartTicking();
    bool IsTicking() const { return _isTicking; }
    /// Overriders call it.
    void OnDisable() override;

private:
    bool _isTicking = false;
};

}  // namespace tandix
