#pragma once

#include "platform/json/Json.h"

#include <string>
#include <vector>

namespace tandix {

/// A step of the score booster.
struct BonusMultiplier {
    float multiplier = 0;
    int coinCost = 0;

    void Fields(json::Fields& f) { f("multiplier", multiplier)("coinCost", coinCost); }
};

/// One run of the seasonal event. Durations are in seconds.
struct SeasonalEventDTO {
    std::string eventID;  // empty: no event
    std::string eventConfigID;
    int unlockLevel = 5;
    int startTimestamp = 0;     // server UTC seconds, exclusive
    int endTimestamp = 0;       // server UTC seconds, exclusive
    float requirementMult = 0;  // 0 leaves the requirements as authored
    bool showFloater = false;
    int baseScore = 0;
    float boosterMult = 0;
    float iapMult = 0;
    int boosterMaxTime = 0;
    int boosterRVMaxTime = 0;
    int boosterRVLimit = 0;  // per local day
    int boosterCoinCost = 0;
    int boosterDuration = 0;
    int endLevelIAPOfferScoreThreshold = 0;
    int endLevelIAPOfferCooldown = 0;
    int endLevelRVOfferScoreThreshold = 0;
    int endLevelRVOfferCooldown = 0;
    int spenderIAPOfferCooldown = 0;
    int nonSpenderIAPOfferCooldown = 0;
    bool useRV = false;  // the booster starts with a video instead of gold
    std::vector<BonusMultiplier> bonusMultipliers;

    void Fields(json::Fields& f) {
        f("eventID", eventID)("eventConfigID", eventConfigID)("unlockLevel", unlockLevel);
        f("startTimestamp", startTimestamp)("endTimestamp", endTimestamp)("requirementMult", requirementMult);
        f("showFloater", showFloater)("baseScore", baseScore)("boosterMult", boosterMult)("iapMult", iapMult);
        f("boosterMaxTime", boosterMaxTime)("boosterRVMaxTime", boosterRVMaxTime)("boosterRVLimit", boosterRVLimit);
        f("boosterCoinCost", boosterCoinCost)("boosterDuration", boosterDuration);
        f("endLevelIAPOfferScoreThreshold", endLevelIAPOfferScoreThreshold);
        f("endLevelIAPOfferCooldown", endLevelIAPOfferCooldown);
        f("endLevelRVOfferScoreThreshold", endLevelRVOfferScoreThreshold);
        f("endLevelRVOfferCooldown", endLevelRVOfferCooldown)("spenderIAPOfferCooldown", spenderIAPOfferCooldown);
        f("nonSpenderIAPOfferCooldown", nonSpenderIAPOfferCooldown)("useRV", useRV);
        f("bonusMultipliers", bonusMultipliers);
    }
};

struct SeasonalEventLeaderboardConfig {
    bool enableProgressiveTierAlgorithm = false;

    void Fields(json::Fields& f) { f("enableProgressiveTierAlgorithm", enableProgressiveTierAlgorithm); }
};

}  // namespace tandix
