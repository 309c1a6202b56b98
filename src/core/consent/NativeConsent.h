#pragma once

// The bridges to the consent prompts of iOS. On any other platform a request only logs a warning.

#include <string>

#include "platform/runtime/Callback.h"

namespace tandix {

class ZundATTExtension {
public:
    static bool IsATTFlowAvailable();
    /// -1 where there is no such prompt.
    static int GetATTStatus();
    /// The answer is the status number as text.
    static void RequestATTPermission(Callback<std::string> onAnswered);
};

class YqNativeGDPRExtension {
public:
    static void ShowNativeGDPRDialog(const std::string& title, const std::string& message,
                                     Callback<std::string> onAnswered);
};

}  // namespace tandix
