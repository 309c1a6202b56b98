#pragma once

#include "platform/json/Json.h"

namespace tandix {

/// Rewarded videos allowed per chest and per day, per spender segment.
struct ChestRVLimitDTO {
    int freePerChestLimit = 0;
    int freeDailyLimit = 0;
    int adFreePerChestLimit = 0;
    int adFreeDailyLimit = 0;
    int spenderPerChestLimit = 0;
    int spenderDailyLimit = 0;

    void Fields(json::Fields& f) {
        f("freePerChestLimit", freePerChestLimit)("freeDailyLimit", freeDailyLimit);
        f("adFreePerChestLimit", adFreePerChestLimit)("adFreeDailyLimit", adFreeDailyLimit);
        f("spenderPerChestLimit", spenderPerChestLimit)("spenderDailyLimit", spenderDailyLimit);
    }
};

}  // namespace tandix
