#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "local/backend/Fault.h"
#include "platform/json/Value.h"

namespace tandix::backend {

class ChatRooms;
class ChatSocketServer;
class ChatTeams;
class Dispatcher;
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
    };

    // Throws std::runtime_error when the port or the database cannot be had.
    explicit LocalBackend(Options options);
    ~LocalBackend();

    int Port() const;
    std::string BaseUrl() const;

    // Holds for that path until it is replaced. May be called from any thread.
    void SetFault(std::string_view path, Fault fault);
    // The team chat's rooms, for the parts of the backend that announce something in them.
    ChatRooms& Chat();

    // No sync lowers a level, so a tool that sets a player back must say so here. May be called from any thread.
    void CapLevel(const std::string& userId, int level);

private:
    Fault FaultFor(const std::string& path) const;

    mutable std::mutex _faultsMutex;
    std::map<std::string, Fault> _faults;
    std::mutex _dispatcherMutex;
    std::unique_ptr<Dispatcher> _dispatcher;
    std::unique_ptr<ChatTeams> _chatTeams;
    std::unique_ptr<ChatRooms> _chatRooms;
    std::unique_ptr<ChatSocketServer> _chatServer;  // after what its thread uses
    std::unique_ptr<HttpServer> _server;            // last, so that its thread ends before the rest goes
};

}  // namespace tandix::backend
