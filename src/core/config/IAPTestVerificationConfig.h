#pragma once

#include "platform/json/Json.h"

namespace tandix {

struct IAPTestVerificationConfig {
    bool isEnabled = false;  // payments ask the test-purchase endpoint first

    void Fields(json::Fields& f) { f("isEnabled", isEnabled); }
};

}  // namespace tandix
