#pragma once

#include "platform/json/Json.h"

namespace tandix {

struct TimeoutReportDTO {
    struct TimeoutInterval {
        int cooldown = 0;       // seconds of level time before the break
        int timeRemaining = 0;  // level seconds that must remain

        void Fields(json::Fields& f) { f("cooldown", cooldown)("timeRemaining", timeRemaining); }
    };

    int ufoCoinCost = 50;                   // gold
    int minLevelToShowNonForcedFlow = 200;  // from here every player counts as high-value
    TimeoutInterval firstEyeBreak{.cooldown = 300, .timeRemaining = 120};
    TimeoutInterval subsequentBreaks{.cooldown = 180, .timeRemaining = 120};

    void Fields(json::Fields& f) {
        f("ufoCoinCost", ufoCoinCost)("minLevelToShowNonForcedFlow", minLevelToShowNonForcedFlow);
        f("firstEyeBreak", firstEyeBreak)("subsequentBreaks", subsequentBreaks);
    }
};

}  // namespace tandix
