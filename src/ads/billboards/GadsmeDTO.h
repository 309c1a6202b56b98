#pragma once

#include "platform/json/Json.h"

namespace tandix {

struct GadsmeDTO {
    bool enabled = false;
    int unlockLevel = 5;
    int levelCooldown = 1;  // levels skipped after one with billboards

    void Fields(json::Fields& f) { f("enabled", enabled)("unlockLevel", unlockLevel)("levelCooldown", levelCooldown); }
};

}  // namespace tandix
