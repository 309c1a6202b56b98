#pragma once

#include "ui/popup/PopupArgs.h"

namespace tandix {

// The records of two level-end popups that nothing asks for.

/// The offer of a video at the end of a level played with the win streak.
struct LaserRushLevelEndPopupArgs : PopupArgs {
    Action OnRewardedWatched;
    Action OnRewardedNotWatched;
};

/// The notice that the clock ran out, with a replay.
struct TimeOverPopupArgs : PopupArgs {
    Action OnReplay;
};

}  // namespace tandix
