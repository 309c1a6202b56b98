/*
 * Turns a milestone's flat amounts into the two shapes other code takes, the `ItemRewards` the
 * popups show and a `Product` list, and answers whether the milestone gives anything. An amount
 * counts only above zero in all of them. The sticker id goes into `ItemRewards` and counts as a
 * reward, but adds no item to the product.
 */
#include "player/network/wire/EventMilestone.h"

#include <tuple>

#include "analytics/publisher/Product.h"
#include "economy/rewards/ItemRewards.h"

namespace tandix {

ItemRewards EventMilestone::GetItemRewards() const {
    ItemRewards rewards;
    if (coinReward > 0) rewards.GoldRewardAmount = coinReward;
    const std::pair<PowerUpTypes, int> boosters[] = {
        {PowerUpTypes::FreezeTime, freezeReward},
        {PowerUpTypes::Hint, hintReward},
        {PowerUpTypes::Magnet, magnetReward},
        {PowerUpTypes::ExtraTime, timeReward},
    };
    // An amount of none gets no entry, which matters because `CountedRewardKinds` takes the length
    // of this list: two hints and nothing else make a list of one.
    for (const auto& [type, amount] : boosters) {
        if (amount > 0) rewards.PowerUpRewardList.push_back({type, amount});
    }
    if (adBlockReward > 0) rewards.AdBlockDuration = adBlockReward;
    if (skipItReward > 0) rewards.SkipItsAmount = skipItReward;
    if (infiniteLifeReward > 0) rewards.InfiniteLifeRewardMinutes = infiniteLifeReward;
    if (!rewardId.empty()) rewards.StickerID = rewardId;
    return rewards;
}

Product EventMilestone::GetRewardProducts() const {
    Product product;
    if (coinReward > 0) product.AddVirtualCurrency("gold", "currency", coinReward);
    const std::tuple<const char*, const char*, int> items[] = {
        {"freeze", "booster", freezeReward},
        {"hint", "booster", hintReward},
        {"timer", "booster", timeReward},
        {"magnet", "booster", magnetReward},
        {"ad_block", "ad_block", adBlockReward},
        {"skip_its", "skip_it", skipItReward},
        {"infinite_life", "life", infiniteLifeReward},
    };
    // A milestone with 100 coins and 2 hints becomes the currency "gold" of 100 and a single item,
    // "hint" of 2.
    for (const auto& [name, kind, amount] : items) {
        if (amount > 0) product.AddItem(name, kind, amount);
    }
    return product;
}

bool EventMilestone::HasRewards() const {
    // Each amount is tested alone rather than summed, so a negative one cannot cancel another.
    for (const int amount : {coinReward, infiniteLifeReward, hintReward, freezeReward, magnetReward, timeReward,
                             skipItReward, adBlockReward}) {
        if (amount > 0) return true;
    }
    return !rewardId.empty();
}

}  // namespace tandix
