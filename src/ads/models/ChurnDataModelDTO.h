#pragma once

#include "platform/json/Json.h"

#include <string>

namespace tandix {

struct ChurnDataModelDTO {
    bool useChurnModel = false;
    bool useIntervention = false;  // apply the answer
    float level4ChurnProbabilityThreshold = 0;
    std::string experimentName;
    std::string variant;
    bool IsValid = false;  // the threshold is a probability above zero, worked out when the record is applied

    void Fields(json::Fields& f) {
        f("useChurnModel", useChurnModel)("useIntervention", useIntervention);
        f("level4ChurnProbabilityThreshold", level4ChurnProbabilityThreshold)("experimentName", experimentName);
        f("variant", variant)("IsValid", IsValid);
    }
};

}  // namespace tandix
