#pragma once

#include "platform/json/Json.h"

#include <string>

namespace tandix {

struct ChurnDataModelDTO {
    bool useChurnModel = false;
    bool useIntervention = true;                 // apply the answer
    float level4ChurnProbabilityThreshold = -1;  // the probability must exceed it; -1 is never valid
    std::string experimentName = "churn_level_4";
    std::string variant = "control";
    bool IsValid = false;  // the threshold is a probability above zero, worked out when the record is applied

    void Fields(json::Fields& f) {
        f("useChurnModel", useChurnModel)("useIntervention", useIntervention);
        f("level4ChurnProbabilityThreshold", level4ChurnProbabilityThreshold)("experimentName", experimentName);
        f("variant", variant)("IsValid", IsValid);
    }
};

}  // namespace tandix
