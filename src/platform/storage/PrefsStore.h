#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "platform/storage/Database.h"

namespace tandix {

/// The values behind Prefs and their file.
///
/// A flush only appends to the database's log, which the operating system keeps even if the process is killed.
/// Everything that waits for the disk (syncing the log, folding it into the file) happens on a thread of its own.
class PrefsStore {
public:
    using Values = std::map<std::string, SqlValue, std::less<>>;

    /// A corrupt file is set aside. One that cannot be read for another reason is never written to, so that a
    /// passing fault does not cost the player their progress.
    explicit PrefsStore(std::string path);

    const Values& All() const { return _values; }
    /// Null when absent.
    const SqlValue& Get(std::string_view key) const;
    void Set(std::string_view key, SqlValue value);
    void Delete(std::string_view key);
    bool Flush();

    /// What last went wrong; empty when nothing has since the last call.
    std::string TakeProblem() { return std::exchange(_problem, {}); }

private:
    void Open();
    Values Load();
    bool WriteChanges();
    void RestartLog();
    void SyncInBackground(const std::stop_token& stop);

    std::string _path;
    Values _values;
    std::set<std::string> _changedKeys;
    std::string _problem;
    bool _startedEmpty = false;

    std::mutex _mutex;  // guards the three members below
    std::optional<Database> _database;
    std::size_t _loggedBytes = 0;  // an estimate, since the log was last restarted
    bool _needsSync = false;

    std::condition_variable_any _flushed;
    std::jthread _syncThread;  // last, so that it stops first
};

}  // namespace tandix
