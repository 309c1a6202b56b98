#pragma once

#include "platform/json/Json.h"

#include <vector>

namespace tandix {

/// The difficulty tier shortens the clock; the helper tier slows it and thins out the kinds.
struct DifficultyHelperDTO {
    int maxDifficultyTier = 10;
    int exponent = 850;      // clock scale per tier, in thousandths
    int timerCalcTime = 60;  // this and the next three: seconds that a booster counts for
    int magnetCalcTime = 40;
    int hintCalcTime = 5;
    int freezeCalcTime = 10;
    bool helperEnabled = false;
    int maxHelperTier = 4;
    int helperGoldThreshold = 100;         // richer players get no help (0: no such test)
    int helperTierIncreaseThreshold = 30;  // seconds lost by
    int helperThresholdDecreasePerAttempt = 5;
    std::vector<int> helperDilation;   // per tier from 1: hundredths of a second added to each tick
    std::vector<int> helperReduction;  // per tier from 1: percent fewer kinds

    void Fields(json::Fields& f) {
        f("maxDifficultyTier", maxDifficultyTier)("exponent", exponent)("timerCalcTime", timerCalcTime);
        f("magnetCalcTime", magnetCalcTime)("hintCalcTime", hintCalcTime)("freezeCalcTime", freezeCalcTime);
        f("helperEnabled", helperEnabled)("maxHelperTier", maxHelperTier)("helperGoldThreshold", helperGoldThreshold);
        f("helperTierIncreaseThreshold", helperTierIncreaseThreshold);
        f("helperThresholdDecreasePerAttempt", helperThresholdDecreasePerAttempt)("helperDilation", helperDilation);
        f("helperReduction", helperReduction);
    }
};

}  // namespace tandix
