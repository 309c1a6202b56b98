#pragma once

#include "ui/popup/PopupArgs.h"

namespace tandix {

struct CyclicEventPopupArgs : PopupArgs {
    /// Opened by the starter popup's check-it-out button.
    bool IsFromStarterPopup = false;
};

}  // namespace tandix
