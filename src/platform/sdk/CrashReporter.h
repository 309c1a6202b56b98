#pragma once

#include <string>

namespace tandix {

/// Collects what a crash report will say about the run that led to it.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Log(const std::string& message) = 0;
    /// A failure that the game survived.
    virtual void LogException(const std::string& description) = 0;
};

}  // namespace tandix
