#pragma once

#include <string>

#include "platform/runtime/Component.h"

namespace tandix {

enum class ErrorEventType;
struct MABData;

class MABController : public Component {
public:
    /// Asks the bandit service in the background.
    void SendRequest(const std::string& experimentName);
    /// Null, with an error line, while the experiment has no result.
    static const MABData* GetResults(const std::string& experimentName);
    static void LogErrorEvent(ErrorEventType type, const std::string& message, const std::string& status, const std::string& experimentName);
};

}  // namespace tandix
