/*
 * Carries the day to claim into the popup, and the claim's start and success back to whoever
 * opened it.
 */
#pragma once

#include "ui/popup/PopupArgs.h"

namespace tandix {

struct DailyReward;

struct DailyRewardPopupArgs : PopupArgs {
    int DailyRewardClaimDayIndex = 0;
    Action OnClaimDailyRewardStart;
    Callback<const DailyReward&> OnClaimDailyRewardSuccess;
};

}  // namespace tandix
