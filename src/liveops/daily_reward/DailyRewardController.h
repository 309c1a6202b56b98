#pragma once

#include "economy/rewards/RewardRecords.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// The seven-day cycle of login rewards.
class DailyRewardController : public Component {
public:
    Event<> OnDailyRewardClaimStart;
    Event<const DailyReward&> OnDailyRewardClaimSuccess;

    /// `dayIndex` is 1 to 7; any other day gives nothing.
    DailyReward GetAppropriateDailyReward(int dayIndex) const;

    // The cycle is not running, so no claim is ever due.
    bool ShouldShowDailyRewardPopupAutomatic() const { return false; }
    void ShowDailyRewardPopupAutomatic() {}
};

}  // namespace tandix
