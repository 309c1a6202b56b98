#pragma once

#include "platform/json/Json.h"

#include <string>
#include <vector>

namespace tandix {

enum class AdType { RV = 0, Inter = 1 };

struct RVPlacementConfig {
    std::string placementType;
    int unlockLevel = 0;
    tandix::AdType AdType = tandix::AdType::RV;  // served until the limit is used up
    int dailyLocalLimit = 0;                     // watches per run of the app

    void Fields(json::Fields& f) {
        f("placementType", placementType)("unlockLevel", unlockLevel)("AdType", AdType);
        f("dailyLocalLimit", dailyLocalLimit);
    }
};

struct RVConfigDTO {
    std::vector<RVPlacementConfig> placements;

    void Fields(json::Fields& f) { f("placements", placements); }
};

}  // namespace tandix
