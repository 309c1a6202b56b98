#pragma once

#include <string>
#include <vector>

#include "player/network/wire/CatalogueEnums.h"
#include "player/network/wire/ProductTypes.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {

struct SeasonalEventRewardBase {
    int GoldRewardAmount = 0;
    int InfiniteLifeRewardMinutes = 0;
    std::vector<PowerUpDTO> PowerUpRewardList;
    bool HasMatchItemReward = false;
    PairMatchItemTypes EventMatchItem{};
    std::string StickerID;

    void SetHasMatchItemReward(bool value) { HasMatchItemReward = value; }
};

// One tier of the seasonal event. It gives its own rewards and then each of the additional ones.
struct SeasonalEventReward : SeasonalEventRewardBase {
    int matchesRequired = 0;
    std::vector<SeasonalEventRewardBase> additionalRewards;

    /// The stickers the tier gives: this record's, then those of the additional rewards, in order.
    std::vector<std::string> StickerIDs() const {
        std::vector<std::string> stickers;
        if (!StickerID.empty()) stickers.push_back(StickerID);
        for (const SeasonalEventRewardBase& reward : additionalRewards) {
            if (!reward.StickerID.empty()) stickers.push_back(reward.StickerID);
        }
        return stickers;
    }

    /// This record or one of its additional rewards puts an item into the event item inventory. (The field of the
    /// same name says it of this record alone.)
    bool HasMatchItemReward() const {
        if (SeasonalEventRewardBase::HasMatchItemReward) return true;
        for (const SeasonalEventRewardBase& reward : additionalRewards) {
            if (reward.HasMatchItemReward) return true;
        }
        return false;
    }
};

/// What a seasonal product gives.
struct SeasonalEventIAPBundleDTO {
    ProductTypes ProductType{};
    int Currency = 0;        // gold
    int Boosters = 0;        // of each kind
    int MultiplierTime = 0;  // minutes
};

}  // namespace tandix
