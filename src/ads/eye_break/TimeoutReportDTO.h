#pragma once

#include <optional>

#include "platform/json/Json.h"

namespace tandix {

struct TimeoutReportDTO {
    struct TimeoutInterval {
        int cooldown = 0;       // seconds of level time before the break
        int timeRemaining = 0;  // level seconds that must remain

        void Fields(json::Fields& f) { f("cooldown", cooldown)("timeRemaining", timeRemaining); }
    };

    // The built-in values are the key's default text; a fetched text that leaves a field out leaves it at zero, or
    // an interval absent.
    int ufoCoinCost = 0;                  // gold
    int minLevelToShowNonForcedFlow = 0;  // from here every player counts as high-value
    std::optional<TimeoutInterval> firstEyeBreak;
    std::optional<TimeoutInterval> subsequentBreaks;

    void Fields(json::Fields& f) {
        f("ufoCoinCost", ufoCoinCost)("minLevelToShowNonForcedFlow", minLevelToShowNonForcedFlow);
        f("firstEyeBreak", firstEyeBreak)("subsequentBreaks", subsequentBreaks);
    }
};

}  // namespace tandix
