#pragma once

#include "platform/json/Json.h"

namespace tandix {

/// A quest chest rolls a value between the bounds and spends it on boosters at these prices.
struct QuestChestDTO {
    int minValue = 3;
    int maxValue = 19;
    int timerValue = 93;
    int magnetValue = 63;
    int freezeValue = 23;
    int hintValue = 13;

    void Fields(json::Fields& f) {
        f("minValue", minValue)("maxValue", maxValue)("timerValue", timerValue)("magnetValue", magnetValue);
        f("freezeValue", freezeValue)("hintValue", hintValue);
    }
};

}  // namespace tandix
