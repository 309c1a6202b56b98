#pragma once

#include "platform/json/Json.h"

namespace tandix {

/// The lowest player level for the banner of each place.
struct BannerUnlockDTO {
    int home = 0;
    int level = 0;
    int endLevel = 0;

    void Fields(json::Fields& f) { f("home", home)("level", level)("endLevel", endLevel); }
};

}  // namespace tandix
