#pragma once

#include "ui/popup/PopupArgs.h"

namespace tandix {

/// What a level earned for the seasonal event.
struct SeasonalEventPopupArgs : PopupArgs {
    bool StartedWithRVBoostActive = false;
    bool StartedWithIAPBoostActive = false;
    int SeasonalEventScore = 0;
    int SeasonalEventBaseScore = 0;  // without multipliers
};

}  // namespace tandix
