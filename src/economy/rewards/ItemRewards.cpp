/*
 * Builds, merges and counts gifts without touching the player. AddRewards relies on HasPowerUp to
 * fold boosters of one type together, while HasRewards and TotalRewardKinds answer different
 * questions and can disagree.
 */
#include "economy/rewards/ItemRewards.h"

#include <algorithm>
#include <utility>

namespace tandix {

// The order of the arguments differs from that of the fields: {5, 0, {}} is 5 gold and no infinite
// lives. Ad-free time stays 0 and has to be set afterwards.
ItemRewards::ItemRewards(int goldRewardAmount, int infiniteLifeRewardMinutes, std::vector<PowerUpDTO> powerUpRewardList,
                         int skipItsAmount, int lifeRewardAmount)
    : LifeRewardAmount(lifeRewardAmount),
      GoldRewardAmount(goldRewardAmount),
      InfiniteLifeRewardMinutes(infiniteLifeRewardMinutes),
      SkipItsAmount(skipItsAmount),
      PowerUpRewardList(std::move(powerUpRewardList)) {}

ItemRewards::ItemRewards(const ItemRewards& rewards, PairMatchItemTypes pairMatchItem, std::string stickerID)
    : ItemRewards(rewards) {
    AdBlockDuration = 0;
    EventMatchItem = pairMatchItem;
    StickerID = std::move(stickerID);
    // The flag is needed because EventMatchItem holds some value even when no item was given.
    _hasMatchItemReward = true;
}

void ItemRewards::AddRewards(const ItemRewards& rewards) {
    LifeRewardAmount += rewards.LifeRewardAmount;
    GoldRewardAmount += rewards.GoldRewardAmount;
    InfiniteLifeRewardMinutes += rewards.InfiniteLifeRewardMinutes;
    SkipItsAmount += rewards.SkipItsAmount;
    AdBlockDuration += rewards.AdBlockDuration;
    for (const PowerUpDTO& powerUp : rewards.PowerUpRewardList) {
        // Searched anew for each entry, so types repeated within `rewards` merge too: Hint 1 plus
        // Hint 2 and Hint 1 gives Hint 4.
        const int position = HasPowerUp(powerUp.powerUpType);
        if (position < 0) {
            PowerUpRewardList.push_back(powerUp);
        } else {
            PowerUpRewardList[position].powerUpAmount += powerUp.powerUpAmount;
        }
    }
}

int ItemRewards::HasPowerUp(PowerUpTypes powerUp) const {
    const auto found = std::ranges::find(PowerUpRewardList, powerUp, &PowerUpDTO::powerUpType);
    return found == PowerUpRewardList.end() ? -1 : static_cast<int>(found - PowerUpRewardList.begin());
}

bool ItemRewards::HasRewards() const {
    return GoldRewardAmount > 0 || InfiniteLifeRewardMinutes > 0 || LifeRewardAmount > 0 || SkipItsAmount > 0 ||
           !PowerUpRewardList.empty();
}

int ItemRewards::TotalRewardKinds() const {
    int kinds = 0;
    for (const int amount : {GoldRewardAmount, InfiniteLifeRewardMinutes, SkipItsAmount, LifeRewardAmount}) {
        if (amount > 0) ++kinds;
    }
    // Entries are counted, not types: 50 gold, two Hint entries above 0 and a sticker make 4.
    for (const PowerUpDTO& powerUp : PowerUpRewardList) {
        if (powerUp.powerUpAmount > 0) ++kinds;
    }
    if (HasMatchItemReward()) ++kinds;
    if (HasStickerReward()) ++kinds;
    return kinds;
}

}  // namespace tandix
