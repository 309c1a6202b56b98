#pragma once

#include <string>
#include <vector>

#include "gameplay/catalogue/CatalogueEnums.h"
#include "player/record/UserRecords.h"

namespace tandix {

struct SeasonalEventRewardBase {
    int GoldRewardAmount = 0;
    int InfiniteLifeRewardMinutes = 0;
    std::vector<PowerUpDTO> PowerUpRewardList;
    bool HasMatchItemReward = false;
    PairMatchItemTypes EventMatchItem{};
    std::string StickerID;
};

// One tier of the seasonal event. It gives its own rewards and then each of the additional ones.
struct SeasonalEventReward : SeasonalEventRewardBase {
    int matchesRequired = 0;
    std::vector<SeasonalEventRewardBase> additionalRewards;

    /// This record or one of its additional rewards puts an item into the event item inventory.
    bool HasAnyMatchItemReward() const {
        if (HasMatchItemReward) return true;
        for (const SeasonalEventRewardBase& reward : additionalRewards) {
            if (reward.HasMatchItemReward) return true;
        }
        return false;
    }
};

}  // namespace tandix
