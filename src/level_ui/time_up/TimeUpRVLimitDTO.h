/*
 * Holds three limits for each of three spender segments and ties each to the JSON key of the same
 * name.
 */
#pragma once

#include "platform/json/Json.h"

namespace tandix {

/// Limits on continuing a level by video, per spender segment.
struct TimeUpRVLimitDTO {
    // Left at 0, a daily or level limit means no video at all, whereas a coin limit of 0 means no
    // gold ceiling.
    int freeDailyLimit = 0;
    int freeLevelLimit = 0;
    int freeCoinLimit = 0;
    int adFreeDailyLimit = 0;
    int adFreeLevelLimit = 0;
    int adFreeCoinLimit = 0;
    int spenderDailyLimit = 0;
    int spenderLevelLimit = 0;
    int spenderCoinLimit = 0;

    void Fields(json::Fields& f) {
        f("freeDailyLimit", freeDailyLimit)("freeLevelLimit", freeLevelLimit)("freeCoinLimit", freeCoinLimit);
        f("adFreeDailyLimit", adFreeDailyLimit)("adFreeLevelLimit", adFreeLevelLimit);
        f("adFreeCoinLimit", adFreeCoinLimit)("spenderDailyLimit", spenderDailyLimit);
        f("spenderLevelLimit", spenderLevelLimit)("spenderCoinLimit", spenderCoinLimit);
    }
};

}  // namespace tandix
