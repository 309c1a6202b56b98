/*
 * Keeps the values in memory and carries changed ones to an SQLite file. Set and Delete note the
 * key in _changedKeys; Flush writes those keys in one transaction and wakes the background thread,
 * which syncs the log and folds it into the file once it has grown. Values, changed keys and the
 * problem text belong to the calling thread, while _mutex covers what both threads use.
 */
#include "platform/storage/PrefsStore.h"

#include <fcntl.h>

#include "platform/storage/FileDescriptor.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

// Each written key counts 8192 bytes plus its text, so keys without text pass these 4194304 bytes
// at the 513th.
constexpr std::size_t MaxLogBytes = 4 << 20;
constexpr std::size_t LogBytesPerKey = 8 << 10;  // the pages a change touches besides its text

/// Flushes come in bursts; one sync serves the whole burst.
constexpr std::chrono::milliseconds SyncDelay{250};

}  // namespace

PrefsStore::PrefsStore(std::string path) : _path(std::move(path)), _startedEmpty(Files::Size(_path) == 0) {
    Open();
    _syncThread = std::jthread([this](const std::stop_token& stop) { SyncInBackground(stop); });
}

const SqlValue& PrefsStore::Get(std::string_view key) const {
    static const SqlValue absent;
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : absent;
}

void PrefsStore::Set(std::string_view key, SqlValue value) {
    // The type counts too: an int 1 and a double 1.0 are unequal, so that change is written.
    if (Get(key) == value) return;
    _changedKeys.emplace(key);
    _values[std::string(key)] = std::move(value);
}

void PrefsStore::Delete(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    // Copied before the erase, since `key` may view the erased entry's own text.
    _changedKeys.emplace(key);
    _values.erase(found);
}

bool PrefsStore::Flush() {
    if (_changedKeys.empty()) return true;
    const std::scoped_lock lock(_mutex);
    // Tried again just where the file was empty at the start or has been set aside, so that no
    // stored values are at stake.
    if (!_database && _startedEmpty) Open();
    if (!_database) return false;
    if (!WriteChanges()) {
        // On a full disk, the space the log already has may be enough.
        RestartLog();
        if (!WriteChanges()) return false;
        _problem.clear();
    }
    _changedKeys.clear();
    _needsSync = true;
    _flushed.notify_one();
    return true;
}

void PrefsStore::Open() {
    try {
        // merge keeps entries that are already there: on a late opening, values set in the
        // meantime win over the file's.
        _values.merge(Load());
        RestartLog();
    } catch (const DatabaseError& error) {
        _database.reset();
        _problem = "Cannot read " + _path + ": " + error.what();
        if (!error.IsCorruption() && !error.IsBadStatement()) return;
        Database::SetAside(_path);
        // If the move failed, the old file is still there, this becomes false, and Flush does not
        // open it again.
        _startedEmpty = !Files::Exists(_path);
        _problem += ". The file was set aside";
    }
}

PrefsStore::Values PrefsStore::Load() {
    _database.emplace(_path, Database::Access::Exclusive);
    // `value` has no declared type, so SQLite stores ints and floats unconverted and the type
    // survives a restart.
    _database->ExecuteScript(
        "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
    _database->CheckIntegrity();

    Values values;
    for (SqlRow& row : _database->Query("SELECT key, value FROM prefs")) values[row[0].AsText()] = std::move(row[1]);
    return values;
}

bool PrefsStore::WriteChanges() {
    try {
        DatabaseTransaction transaction(*_database);
        for (const std::string& key : _changedKeys) {
            if (_values.contains(key))
                _database->Execute("REPLACE INTO prefs VALUES (?, ?)", {key, Get(key)});
            else
                _database->Execute("DELETE FROM prefs WHERE key = ?", {key});
            _loggedBytes += Get(key).AsText().size() + LogBytesPerKey;
        }
        transaction.Commit();
        return true;
    } catch (const DatabaseError& error) {
        _problem = "Cannot write " + _path + ": " + error.what();
        return false;
    }
}

void PrefsStore::RestartLog() {
    try {
        // The first write to a restarted log waits for the disk. Making it here spares the next flush.
        _database->ExecuteScript("PRAGMA wal_checkpoint(RESTART); PRAGMA user_version = 1");
        _loggedBytes = 0;
    } catch (const DatabaseError&) {
        // Nothing is lost: the log stays as it is, and the next sync tries again.
    }
}

void PrefsStore::SyncInBackground(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_flushed.wait(lock, stop, [this] { return _needsSync; })) {
        // The predicate is constantly false, so this waits out the full delay, with the mutex
        // released, unless a stop is requested.
        _flushed.wait_for(lock, stop, SyncDelay, [] { return false; });
        if (stop.stop_requested()) return;  // closing the database syncs it
        // Cleared before the sync, which runs unlocked: a flush during it sets the flag again and
        // gets another round.
        _needsSync = false;
        lock.unlock();
        FileDescriptor(_path + "-wal", O_RDONLY).Sync();
        lock.lock();
        if (_loggedBytes > MaxLogBytes) RestartLog();
    }
}

}  // namespace tandix
