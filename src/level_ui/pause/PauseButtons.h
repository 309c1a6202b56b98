#pragma once

#include "platform/ui/Builder.h"

namespace tandix {

/// The three ways on from a pause popup.
struct PauseButtons {
    Action onResume;
    Action onReplay;
    Action onLeave;
    bool leavesToCalendar = false;

    Ui Build() const;
};

}  // namespace tandix
