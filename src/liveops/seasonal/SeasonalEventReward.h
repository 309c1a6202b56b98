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
};

}  // namespace tandix
