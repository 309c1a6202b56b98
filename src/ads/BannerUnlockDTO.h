#pragma once

#include "platform/json/Json.h"

namespace tandix {

/// The lowest player level for the banner of each place.
struct BannerUnlockDTO {
    int home = 0;
    int level = 2;
    int endLevel = 2;

    void Fields(json::Fields& f) { f("home", home)("level", level)("endLevel", endLevel); }
};

}  // namespace tandix
