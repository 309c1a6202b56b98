#pragma once

#include "platform/json/Json.h"
#include "player/network/wire/CatalogueEnums.h"

#include <vector>

namespace tandix {

struct DailyChallengeDTO {
    int unlockLevel = 15;     // the player's level must be above it
    int expiredCoinCost = 0;  // to replay a past day, 0 or less for a video
    int challengeCoinRewards = 0;
    int freeTimeUpRVDailyLimit = 0;
    int freeTimeUpRVLevelLimit = 0;
    int spenderTimeUpRVDailyLimit = 0;
    int spenderTimeUpRVLevelLimit = 0;

    void Fields(json::Fields& f) {
        f("unlockLevel", unlockLevel)("expiredCoinCost", expiredCoinCost);
        f("challengeCoinRewards", challengeCoinRewards)("freeTimeUpRVDailyLimit", freeTimeUpRVDailyLimit);
        f("freeTimeUpRVLevelLimit", freeTimeUpRVLevelLimit)("spenderTimeUpRVDailyLimit", spenderTimeUpRVDailyLimit);
        f("spenderTimeUpRVLevelLimit", spenderTimeUpRVLevelLimit);
    }
};

/// One day's level.
struct DailyChallengeLevelDTO {
    std::vector<PairMatchTags> Tags;
    int Rows = 0;
    int Columns = 0;
    int Time = 0;  // seconds

    void Fields(json::Fields& f) { f("Tags", Tags)("Rows", Rows)("Columns", Columns)("Time", Time); }
};

}  // namespace tandix
