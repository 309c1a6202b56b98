/*
 * Lets the opener of the wheel popup pass in two callbacks that receive the reward by const
 * reference.
 */
#pragma once

#include "ui/popup/PopupArgs.h"

namespace tandix {

struct WheelOfFortuneReward;

struct WheelOfFortunePopupArgs : PopupArgs {
    Callback<const WheelOfFortuneReward&> OnClaimWheelOfFortuneRewardStart;
    Callback<const WheelOfFortuneReward&> OnClaimWheelOfFortuneRewardSuccess;
};

}  // namespace tandix
