#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "local/backend/Fault.h"
#include "local/backend/frame/ConnectionLimits.h"
#include "local/backend/frame/TurnLock.h"
#include "platform/json/Value.h"

namespace tandix {
class Database;
}

namespace tandix::backend {

class ChatRooms;
class ChatSocketServer;
class ChatTeams;
class Dispatcher;
class Tokens;
class HttpServer;

// The game's backend and the outside web services it uses, served on a loopback port from a thread of their own for
// as long as this object lives. Needs no engine.
class LocalBackend {
public:
    static constexpr std::string_view DatabaseName = "backend.db";

    struct Options {
        std::string databasePath;
        json::Value settings;
        std::function<std::int64_t()> clock;  // UTC unix seconds; called on the server's thread
        int port = 0;                         // 0: any free one
        ConnectionLimits limits{};
    };

    // Throws std::runtime_error when the port or the database cannot be had.
    explicit LocalBackend(Options options);
    ~LocalBackend();

    int Port() const { return _port; }
    std::string BaseUrl() const;

    // For tools. Cuts every connection, the chat's too, and forgets all the server held in memory, as a killed server
    // would; what it saved stays in the database. Until `Start`, nothing answers on the port.
    void Stop();
    // Serves again on the same port and database, with the faults, clock offset and settings set before. Nothing
    // while running. Throws std::runtime_error when the port or the database cannot be had.
    void Start();
    bool IsRunning() const { return _server != nullptr; }

    // Holds for that path until it is replaced. May be called from any thread.
    void SetFault(std::string_view path, Fault fault);
    // How many seconds after it left the client is to see the answer on that path (with or without its query), as
    // an Unheard or Late fault there says; nullopt: at once. May be called from any thread.
    std::optional<float> AnswerDelayFor(std::string_view path) const;
    // The team chat's rooms, for the parts of the backend that announce something in them. Only while running.
    ChatRooms& Chat();

    // No sync lowers a level, so a tool that sets a player back must say so here. May be called from any thread.
    void CapLevel(const std::string& userId, int level);
    // The tools below do nothing while the server is stopped.
    // For tools. Sets one field of the server's copy of a player, named by a JSON pointer into the stored document
    // ("/userData/currentLevel"). False when there is no such player or field, or the value does not fit it.
    bool SetPlayerField(const std::string& userId, std::string_view pointer, const json::Value& value);
    // For tools. Every document the server keeps for that player, by name; RestorePlayer puts them back as they were.
    json::Value SavePlayer(const std::string& userId);
    void RestorePlayer(const std::string& userId, const json::Value& documents);
    // For tools. The server's clock runs this many seconds ahead of the one it was given (behind when negative).
    void SetClockOffset(std::int64_t seconds) { _clockOffset = seconds; }
    // For tools. Replaces one setting from now on, as if it had been written so.
    void SetSetting(std::string_view key, json::Value value);

private:
    Fault FaultFor(const std::string& path) const;

    Options _options;
    int _port = 0;
    json::Value _settingsSet = json::Value::Object();  // by SetSetting, kept over a restart

    mutable std::mutex _faultsMutex;
    std::map<std::string, Fault> _faults;
    std::atomic<std::int64_t> _clockOffset = 0;
    TurnLock _dispatcherMutex;  // the backend's, and the chat's writes: each in its turn
    std::unique_ptr<Dispatcher> _dispatcher;
    // The chat's own connection to the database, so that its reads never wait for the backend's lock.
    std::mutex _chatDatabaseMutex;
    std::unique_ptr<Database> _chatDatabase;
    std::unique_ptr<Tokens> _chatTokens;
    json::Value _chatSettings;
    std::unique_ptr<ChatTeams> _chatTeams;
    std::unique_ptr<ChatRooms> _chatRooms;
    std::unique_ptr<ChatSocketServer> _chatServer;  // after what its thread uses
    std::unique_ptr<HttpServer> _server;            // last, so that its thread ends before the rest goes
};

}  // namespace tandix::backend
