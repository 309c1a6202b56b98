#pragma once

#include "platform/runtime/Callback.h"
#include "player/network/wire/UserRecords.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

/// The time-up popup's record. It stands with the popup table that declares its entry point, since the store, which
/// the popup opens, hands it back to reopen the popup.
struct NoMovesPopupArgs : PopupArgs {
    /// Continue with that many seconds. The booster reward is always an empty one.
    Callback<int, const PowerUpDTO&> OnRewardedWatched;
    /// Give up.
    Action OnRewardedNotWatched;
    bool IsChallenge = false;
    int CollectedStarCount = 0;
    int EarnedMatchScore = 0;              // towards the seasonal event
    int ConsecutiveFailAmountInLevel = 0;  // this time included
    int ProgressiveLostCountInLevel = 0;
    int EventItemsCollected = 0;
    /// The first warning against giving up was shown.
    Action OnLastChanceShow;
};

}  // namespace tandix
