#pragma once

namespace tandix {

/// The kinds of screen that each remember whether a skip-it pays for their video.
enum class UseSkipItLocations {
    StarMultiplierPopup,
    RewardedChest,
    SpinWheel,
    LevelEnd,
    AddLife,
    HolidayEventRewardDouble,
    HolidayEventBoosterPopup,
    HolidayEventMultiplierTimeoutWarning,
};

}  // namespace tandix
