#pragma once

#include "economy/rewards/RewardRecords.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// The daily lucky spin.
class WheelOfFortuneController : public Component {
public:
    Event<const WheelOfFortuneReward&> OnWheelOfFortuneRewardClaimStart;
    Event<const WheelOfFortuneReward&> OnWheelOfFortuneRewardClaimSuccess;

    // The wheel is not running, so no spin is ever due.
    bool ShouldShowWheelOfFortunePopupAutomatic() const { return false; }
    void ShowWheelOfFortunePopupAutomatic() {}
};

}  // namespace tandix
