#pragma once

#include "economy/rewards/RewardRecords.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// The chain of free and paid reward steps.
class EndlessTreasureController : public Component {
public:
    /// The steps are 1 to 24; any other index gives nothing.
    EndlessTreasureReward GetAppropriateEndlessTreasureReward(int rewardIndex) const;

    // No window is fetched, so the once-a-day popup of the menu's arrival is never due.
    bool ShouldShowEndlessTreasurePopupAutomatic() const { return false; }
    void ShowEndlessTreasurePopupAutomatic() {}
};

}  // namespace tandix
