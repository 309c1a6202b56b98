/*
 * Holds the combo settings, including three lightning steps of a start value and a trigger count,
 * and binds each member to a JSON key in one Fields method. The keys are string literals, so
 * renaming a member leaves the format alone, while editing a string changes it.
 */
#pragma once

#include "platform/json/Json.h"

namespace tandix {

/// From each start value on, a combo strikes that many pairs with lightning.
struct ComboSystemDTO {
    int maxComboMultiplier = 0;
    int firstComboLightningStartValue = 0;
    int firstComboLightningTriggerCount = 0;
    int secondComboLightningStartValue = 0;
    int secondComboLightningTriggerCount = 0;
    int thirdComboLightningStartValue = 0;
    int thirdComboLightningTriggerCount = 0;

    void Fields(json::Fields& f) {
        f("maxComboMultiplier", maxComboMultiplier)("firstComboLightningStartValue", firstComboLightningStartValue);
        f("firstComboLightningTriggerCount", firstComboLightningTriggerCount);
        f("secondComboLightningStartValue", secondComboLightningStartValue);
        f("secondComboLightningTriggerCount", secondComboLightningTriggerCount);
        f("thirdComboLightningStartValue", thirdComboLightningStartValue);
        f("thirdComboLightningTriggerCount", thirdComboLightningTriggerCount);
    }
};

}  // namespace tandix
