#pragma once

#include "platform/json/Json.h"

namespace tandix {

struct TimeoutReportDTO {
    struct TimeoutInterval {
        int cooldown = 0;       // seconds of level time before the break
        int timeRemaining = 0;  // level seconds that must remain

        void Fields(json::Fields& f) { f("cooldown", cooldown)("timeRemaining", timeRemaining); }
    };

    int ufoCoinCost = 0;
    int minLevelToShowNonForcedFlow = 0;  // from here every player counts as high-value
    TimeoutInterval firstEyeBreak;
    TimeoutInterval subsequentBreaks;

    void Fields(json::Fields& f) {
        f("ufoCoinCost", ufoCoinCost)("minLevelToShowNonForcedFlow", minLevelToShowNonForcedFlow);
        f("firstEyeBreak", firstEyeBreak)("subsequentBreaks", subsequentBreaks);
    }
};

}  // namespace tandix
