#pragma once

#include "platform/json/Value.h"

namespace tandix {

// The publisher's analytics package.
class WexaAnalytics {
public:
    static void SetPlayerLevel(int playerLevel);
    static void SetSoftCurrency(int softCurrency);
    // Each member of the object is attached to every later event.
    static void SetGlobalAdditionalData(const json::Value& data);
};

}  // namespace tandix
