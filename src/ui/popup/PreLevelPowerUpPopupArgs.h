#pragma once

#include <cstdint>

#include "platform/runtime/WallClock.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

enum class ShowPreLevelPowerUpLocations : std::uint8_t { MainMenu, InGame };

/// The record of the step before a level (level_ui/boosters/PreLevelPowerUpPopup), which the menu, the daily
/// challenge's calendar and the level's own exits all open.
struct PreLevelPowerUpPopupArgs : PopupArgs {
    DateTime SelectedDate;       // the zero date unless it is a daily challenge
    bool HasReplayCost = false;  // for the challenge of a past day
    int Level = 0;
    bool ShowCloseButton = false;
    ShowPreLevelPowerUpLocations ShowPreLevelPowerUpLocation = ShowPreLevelPowerUpLocations::MainMenu;
    Action OnPlayButtonClicked;
};

}  // namespace tandix
