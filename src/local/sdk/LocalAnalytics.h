#pragma once

#include "platform/sdk/BackendAnalytics.h"
#include "platform/sdk/CrashReporter.h"

// The backend SDK's two reporters, which only write to the `AnalyticsJournal`.

namespace tandix {

class LocalBackendAnalytics : public BackendAnalytics {
public:
    void LogEvent(const std::string& name, const json::Value& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
};

class LocalCrashReporter : public CrashReporter {
public:
    void SetUserId(const std::string& userId) override;
    void Log(const std::string& message) override;
    void LogException(const std::string& description) override;
};

}  // namespace tandix
