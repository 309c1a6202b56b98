/*
 * Holds the switch and the two display cooldowns of a record, each bound to the JSON key of its
 * own name.
 */
#pragma once

#include "platform/json/Json.h"

namespace tandix {

struct IDFADTO {
    bool enabled = false;
    int mainMenuDisplayCooldown = 0;        // seconds
    int endLevelBannerDisplayCooldown = 0;  // seconds

    void Fields(json::Fields& f) {
        f("enabled", enabled)("mainMenuDisplayCooldown", mainMenuDisplayCooldown);
        f("endLevelBannerDisplayCooldown", endLevelBannerDisplayCooldown);
    }
};

}  // namespace tandix
