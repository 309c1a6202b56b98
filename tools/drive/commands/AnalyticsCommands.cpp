/*
 * Collects analytics entries from launch on and hands them over through the `events` command.
 */
#include <utility>

#include "drive/Command.h"
#include "local/sdk/AnalyticsJournal.h"
#include "platform/runtime/Global.h"

namespace tandix {
namespace {

struct EventLog {
    json::Value entries = json::Value::Array();
};

const LaunchHook RecordEvents([](Driver&) {
    Global<AnalyticsJournal>().OnRecorded.Add([](const json::Value& entry) { Global<EventLog>().entries.Add(entry); });
});

const Command EventsCommand("events", [](Driver&, Arguments&, json::Value& answer) {
    // The exchange leaves an empty array behind, so each call answers with just the entries since
    // the previous one.
    answer.Set("events", std::exchange(Global<EventLog>().entries, json::Value::Array()));
});

}  // namespace
}  // namespace tandix
