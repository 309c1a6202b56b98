#pragma once

#include "platform/json/Json.h"

namespace tandix {

struct DevicePerformanceData {
    bool IsEnabled = false;                 // selects the advance strategy and lets levels apply the tier
    bool EnableURPOptimization = false;     // render quality follows the tier
    bool EnableShadowOptimization = false;  // shadows follow the tier

    void Fields(json::Fields& f) {
        f("IsEnabled", IsEnabled)("EnableURPOptimization", EnableURPOptimization);
        f("EnableShadowOptimization", EnableShadowOptimization);
    }
};

}  // namespace tandix
