#pragma once

#include <string>
#include <vector>

#include "player/network/wire/CatalogueEnums.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {

/// A gift of any mix of goods, before it is granted.
struct ItemRewards {
    ItemRewards() = default;
    ItemRewards(int goldRewardAmount, int infiniteLifeRewardMinutes, std::vector<PowerUpDTO> powerUpRewardList,
                int skipItsAmount = 0, int lifeRewardAmount = 0);
    /// The goods of `rewards` except its ad-free time, with a match item and a sticker.
    ItemRewards(const ItemRewards& rewards, PairMatchItemTypes pairMatchItem, std::string stickerID);

    int LifeRewardAmount = 0;
    int GoldRewardAmount = 0;
    int InfiniteLifeRewardMinutes = 0;
    int SkipItsAmount = 0;
    int AdBlockDuration = 0;              // minutes
    PairMatchItemTypes EventMatchItem{};  // counts only when HasMatchItemReward()
    std::string StickerID;
    std::vector<PowerUpDTO> PowerUpRewardList;  // a type may appear twice

    /// Adds the amounts and boosters. The match item and the sticker are never merged.
    void AddRewards(const ItemRewards& rewards);
    /// The position of the first booster entry of that type, or -1.
    int HasPowerUp(PowerUpTypes powerUp) const;
    /// Ad-free time, the match item and the sticker do not count; a booster entry of amount 0 does.
    bool HasRewards() const;
    bool HasStickerReward() const { return !StickerID.empty(); }
    bool HasMatchItemReward() const { return _hasMatchItemReward; }
    /// How many tiles a reward screen shows. Ad-free time has none.
    int TotalRewardKinds() const;
    bool IsMultipleRewards() const { return TotalRewardKinds() > 1; }

    bool operator==(const ItemRewards&) const = default;

private:
    bool _hasMatchItemReward = false;
};

}  // namespace tandix
