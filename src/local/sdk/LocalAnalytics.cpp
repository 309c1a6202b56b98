/*
 * Passes both reporters' calls straight to the shared AnalyticsJournal. The sink keeps them apart:
 * events go under "backend", user properties under "userProperty" and everything from the crash
 * reporter under "crash".
 */
#include "local/sdk/LocalAnalytics.h"

#include "local/sdk/AnalyticsJournal.h"
#include "platform/runtime/Global.h"

namespace tandix {
namespace {

// The journal takes JSON, so a bare text is wrapped: a user id of "7" is recorded as {"value":
// "7"} under the name userId.
void RecordText(const char* sink, const std::string& name, const std::string& value) {
    Global<AnalyticsJournal>().Record(sink, name, json::Value::Object({{"value", value}}));
}

}  // namespace

void LocalBackendAnalytics::LogEvent(const std::string& name, const json::Value& parameters) {
    Global<AnalyticsJournal>().Record("backend", name, parameters);
}

void LocalBackendAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    RecordText("userProperty", name, value);
}

void LocalCrashReporter::SetUserId(const std::string& userId) {
    RecordText("crash", "userId", userId);
}

void LocalCrashReporter::Log(const std::string& message) {
    RecordText("crash", "log", message);
}

void LocalCrashReporter::LogException(const std::string& description) {
    RecordText("crash", "exception", description);
}

}  // namespace tandix
