#pragma once

#include <string>

#include "platform/runtime/Log.h"

namespace tandix {

/// The log of the event kit.
class LogSystem {
public:
    static bool& ShowLogsOnDevice();

    /// Silent on a phone unless ShowLogsOnDevice is on. An exception is written as information.
    static void Log(LogType type, const std::string& message);

    // These write whatever the device.
    static void Log(const std::string& message) { tandix::Log::Write(LogType::Info, message); }
    static void LogWarning(const std::string& message) { tandix::Log::Write(LogType::Warning, message); }
    static void LogError(const std::string& message) { tandix::Log::Write(LogType::Error, message); }
};

}  // namespace tandix
