#pragma once

#include "level_ui/pause/PausePopupArgs.h"
#include "ui/popup/Popup.h"

namespace tandix {

/// The pause of an event's level: resume, retry or leave.
class EventPausePopup : public Popup {
    void ArrangePopup() override;
    /// Once the player has confirmed it, closes and takes that way out.
    void AskToLeave(const Action& wayOut);
};

}  // namespace tandix
