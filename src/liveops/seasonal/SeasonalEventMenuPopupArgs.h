#pragma once

#include "ui/popup/PopupArgs.h"

namespace tandix {

struct SeasonalEventMainPopupArgs : PopupArgs {
    Action OnBoosterMultiplierUpdated;
};

/// The warning that a bonus step of the event ran out during the level.
struct BoosterMultiplierTimeoutPopupArgs : PopupArgs {
    int BoosterBonusIndex = 0;
};

}  // namespace tandix
