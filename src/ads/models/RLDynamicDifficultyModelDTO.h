#pragma once

#include "platform/json/Json.h"

#include <string>

namespace tandix {

struct RLDynamicDifficultyModelDTO {
    bool useModel = false;         // send the level-end requests
    bool useIntervention = false;  // apply the answer to the next level's time
    std::string experimentName;

    void Fields(json::Fields& f) {
        f("useModel", useModel)("useIntervention", useIntervention)("experimentName", experimentName);
    }
};

}  // namespace tandix
