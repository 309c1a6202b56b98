#pragma once

#include "platform/json/Json.h"

#include <string>

namespace tandix {

struct ItemRewards;
struct Product;

/// A step of a rotating event, with its rewards. The player record and the backend keep it; its answers in goods and
/// in analytics' products are the rotating events' (liveops/cyclic/EventMilestone.cpp).
struct EventMilestone {
    int number = 0;  // from 1
    int coinReward = 0;
    int infiniteLifeReward = 0;  // minutes
    int hintReward = 0;
    int freezeReward = 0;
    int magnetReward = 0;
    int timeReward = 0;
    int skipItReward = 0;
    int adBlockReward = 0;  // minutes
    std::string rewardId;   // a sticker, or empty

    /// Boosters in the order freeze, hint, magnet, extra time; amounts of 0 or less are left out.
    ItemRewards GetItemRewards() const;
    /// The rewards as analytics reports them.
    Product GetRewardProducts() const;
    bool HasRewards() const;

    void Fields(json::Fields& f) {
        f("number", number)("coinReward", coinReward)("infiniteLifeReward", infiniteLifeReward);
        f("hintReward", hintReward)("freezeReward", freezeReward)("magnetReward", magnetReward);
        f("timeReward", timeReward)("skipItReward", skipItReward)("adBlockReward", adBlockReward);
        f("rewardId", rewardId);
    }
};

}  // namespace tandix
