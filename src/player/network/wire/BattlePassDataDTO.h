/*
 * Holds the state of one player's battle pass and maps each member to the JSON key of the same
 * name.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace tandix {

// The player's battle pass, kept in the player record.
struct BattlePassDataDTO {
    std::string battlePassId;  // empty: no pass
    int battlePassJoinLevel = 0;
    int battlePassPremiumPurchasedLevel = 0;
    int battlePassBonusBankRewardLastClaimLevel = 0;
    int endTimestamp = 0;
    bool isBattlePassPremiumPurchased = false;
    std::vector<int> battlePassClaimFreeRewardIndexes;
    // Kept apart from the free list, so the same index can be claimed once in each.
    std::vector<int> battlePassClaimPremiumRewardIndexes;

    // Compares member by member. Lists compare in order, so {1, 2} and {2, 1} count as different.
    bool operator==(const BattlePassDataDTO&) const = default;
    // A new member must be added here to reach the JSON; the comparison above picks it up by
    // itself.
    void Fields(json::Fields& f) {
        f("battlePassId", battlePassId);
        f("battlePassJoinLevel", battlePassJoinLevel);
        f("battlePassPremiumPurchasedLevel", battlePassPremiumPurchasedLevel);
        f("battlePassBonusBankRewardLastClaimLevel", battlePassBonusBankRewardLastClaimLevel);
        f("endTimestamp", endTimestamp);
        f("isBattlePassPremiumPurchased", isBattlePassPremiumPurchased);
        f("battlePassClaimFreeRewardIndexes", battlePassClaimFreeRewardIndexes);
        f("battlePassClaimPremiumRewardIndexes", battlePassClaimPremiumRewardIndexes);
    }
};

}  // namespace tandix
