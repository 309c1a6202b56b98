#pragma once

#include "player/network/wire/ProductTypes.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

struct SeasonalEventMainPopupArgs : PopupArgs {
    Action OnBoosterMultiplierUpdated;
};

/// The warning that a bonus step of the event ran out during the level.
struct BoosterMultiplierTimeoutPopupArgs : PopupArgs {
    int BoosterBonusIndex = 0;
};

/// The record of the seasonal offer popup of one product, which nothing asks for.
struct SeasonalEventFernwickPopupArgs : PopupArgs {
    ProductTypes EventId{};
};

}  // namespace tandix
