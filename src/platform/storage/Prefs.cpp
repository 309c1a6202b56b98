/*
 * Puts typed getters and setters over the one PrefsStore that the global PrefsState holds. Calls
 * reach it through Store(), which also logs a problem the store has kept, such as a failed
 * opening. Setters and deletions change memory, and Flush carries the changes to the file;
 * suspending the application flushes as well.
 */
#include "platform/storage/Prefs.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/PrefsStore.h"

namespace tandix {
namespace {

struct PrefsState : Object {
    PrefsStore store{Files::DataPath("prefs.db")};
    bool isFailing = false;

    PrefsState() {
        Application::OnSuspend().Add(this, [] { Prefs::Flush(); });
    }
};

// TakeProblem empties the text before it is logged, so a log listener that comes back here finds
// nothing left to report and does not recurse again.
PrefsStore& Store() {
    PrefsStore& store = Global<PrefsState>().store;
    // Logged here, not in the constructor, because a listener of the log may read a value.
    if (const std::string problem = store.TakeProblem(); !problem.empty()) Log::Error("{}", problem);
    return store;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    const SqlValue& value = Store().Get(key);
    return value.IsInt() ? value.AsInt() : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const SqlValue& value = Store().Get(key);
    return value.IsDouble() ? static_cast<float>(value.AsDouble()) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const SqlValue& value = Store().Get(key);
    return value.IsText() ? value.AsText() : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    // A float widens to double exactly, so the cast in GetFloat gives back the same value.
    Store().Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().Set(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    return Store().All().contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Store().Delete(key);
}

void Prefs::DeleteAll() {
    // Keys() returns a copy, so deleting does not disturb the loop.
    for (const std::string& key : Keys()) DeleteKey(key);
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Store().All()) keys.push_back(key);
    return keys;
}

json::Value Prefs::Snapshot() {
    json::Value snapshot = json::Value::Object();
    for (const auto& [key, value] : Store().All()) {
        if (value.IsInt())
            snapshot.Set(key, value.AsInt());
        else if (value.IsDouble())
            snapshot.Set(key, static_cast<float>(value.AsDouble()));
        else
            snapshot.Set(key, value.AsText());
    }
    return snapshot;
}

bool Prefs::Flush() {
    const bool flushed = Store().Flush();
    // A full disk fails every save: one line for a run of failures is enough.
    PrefsState& state = Global<PrefsState>();
    // Taken from the state directly, because Store() would log it at once, on repeated failures
    // too.
    const std::string problem = state.store.TakeProblem();
    // Three failures in a row log one line; a success clears the flag, so that the next failure is
    // logged again.
    const bool wasFailing = std::exchange(state.isFailing, !flushed);
    if (!problem.empty() && !wasFailing) Log::Error("{}", problem);
    return flushed;
}

}  // namespace tandix
