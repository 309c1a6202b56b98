#pragma once

#include "platform/runtime/WallClock.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

/// For both pause popups. `OnPopupClose` lets the level run again.
struct PausePopupArgs : PopupArgs {
    int NumSeasonalMatches = 0;
    bool ShowAnimation = false;
    Handle<class EyeBreakController> EyeBreakController;
    Handle<class ResumeGameController> ResumeGameController;
    int TimeLeft = 0;  // seconds
    int EventItemsCollected = 0;
    DateTime SelectedDate;  // the zero date unless it is a daily challenge
    Action OnReplay;
    Action OnReturnHome;
};

}  // namespace tandix
