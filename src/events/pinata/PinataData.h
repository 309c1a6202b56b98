#pragma once

#include "platform/json/Json.h"

#include <string>
#include <vector>

namespace tandix {

struct PinataConfigRewardData {
    int Amount = 0;
    std::string RewardTypeName;  // the name of a RewardType, in any case

    void Fields(json::Fields& f) { f("Amount", Amount)("RewardTypeName", RewardTypeName); }
};

/// One pinata.
struct PinataBreakData {
    int RequiredCandies = 0;  // cumulative
    std::vector<PinataConfigRewardData> Rewards;

    void Fields(json::Fields& f) { f("RequiredCandies", RequiredCandies)("Rewards", Rewards); }
};

struct PinataData {
    bool isEnabled = false;
    int UnlockingLevel = 0;  // the player's level must be above it
    int CandiesPerLevel = 0;
    int StartTimeEpoch = 0;  // of the first window
    int EventDuration = 0;   // seconds
    std::vector<tandix::PinataBreakData> PinataBreakData;

    void Fields(json::Fields& f) {
        f("isEnabled", isEnabled)("UnlockingLevel", UnlockingLevel)("CandiesPerLevel", CandiesPerLevel);
        f("StartTimeEpoch", StartTimeEpoch)("EventDuration", EventDuration)("PinataBreakData", PinataBreakData);
    }
};

}  // namespace tandix
