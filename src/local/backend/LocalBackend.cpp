/*
 * Runs the game's backend on a loopback port: an HTTP server hands chat connections to the chat
 * server and other requests to the dispatcher, which owns the main database connection. `Start`
 * builds these from the bottom up and `Stop` takes them down from the top, while the port, faults,
 * clock offset and replaced settings stay in the object for the next `Start`. Work on the
 * dispatcher takes `_dispatcherMutex`, and the chat's own connection has `_chatDatabaseMutex`;
 * code that needs both takes the dispatcher's first. The player tools edit stored documents
 * through the dispatcher under that same lock.
 */
#include "local/backend/LocalBackend.h"

#include <algorithm>
#include <limits>

#include <utility>

#include "local/backend/Features.h"
#include "local/backend/chat/BackendChatTeams.h"
#include "local/backend/chat/ChatRooms.h"
#include "local/backend/chat/ChatSocketServer.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/frame/Dispatcher.h"
#include "local/backend/frame/HttpServer.h"
#include "local/backend/frame/RequestContext.h"
#include "local/backend/frame/Tokens.h"
#include "platform/json/Json.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Database.h"
#include "player/network/wire/Endpoints.h"

namespace tandix::backend {

// `_port` may read `_options` here because `_options` is declared first and so is already filled
// from the moved argument.
LocalBackend::LocalBackend(Options options) : _options(std::move(options)), _port(_options.port) {
    Start();
}

LocalBackend::~LocalBackend() {
    Stop();
}

// The port is taken first and the rest is built behind it. `_server` is set only once the chat and
// dispatcher exist, so a throw before that leaves `IsRunning` false.
void LocalBackend::Start() {
    if (_server) return;
    auto server = std::make_unique<HttpServer>(_port, _options.limits);
    // Asked for port 0, the server picks one, say 50123. Keeping it makes `BaseUrl` right and lets
    // a later `Start` ask for 50123 again.
    _port = server->Port();
    Router router;
    AddAllRoutes(router);
    const json::Value& settings = _options.settings;
    // The offset is added at each call, so `SetClockOffset` takes effect on a running server.
    const auto clock = [this] { return _options.clock() + _clockOffset; };
    ChatRooms::Options chat{.key = settings["chatCipherKey"].AsText(),
                            .iv = settings["chatCipherIv"].AsText(),
                            .clock = [clock] { return Saturate(clock()); },
                            .seed = static_cast<std::uint64_t>(settings["localChatSeed"].AsInt64(1))};
    _dispatcher = std::make_unique<Dispatcher>(std::move(router), _options.databasePath, settings, BaseUrl());
    // The dispatcher was just made from the original settings, so the replacements made before a
    // restart must be laid over them again.
    for (const auto& [key, value] : _settingsSet.Members()) _dispatcher->SetSetting(key, value);
    const auto inBackend = [this](const std::function<void(RequestContext&)>& run) {
        const std::scoped_lock lock(_dispatcherMutex);
        _dispatcher->Edit({}, run);
    };
    // A database in memory has no second connection: the chat shares the backend's there, and opens its own
    // transactions on it as it does on its own connection.
    BackendChatTeams::Runner read = [this](const std::function<void(RequestContext&)>& run) {
        const std::scoped_lock lock(_dispatcherMutex);
        _dispatcher->Lend(run);
    };
    BackendChatTeams::Runner write = read;
    // With a database file, reads take only the chat connection's lock. The contexts built below
    // refer to `_chatSettings`, which is why `SetSetting` changes it under that same lock.
    if (_options.databasePath != ":memory:") {
        _chatDatabase = std::make_unique<Database>(_options.databasePath);
        _chatDatabase->ExecuteScript("PRAGMA synchronous = NORMAL");
        _chatTokens = std::make_unique<Tokens>(*_chatDatabase);
        _chatSettings = settings;
        for (const auto& [key, value] : _settingsSet.Members()) _chatSettings.Set(key, value);
        read = [this](const std::function<void(RequestContext&)>& run) {
            const std::scoped_lock lock(_chatDatabaseMutex);
            RequestContext context{*_chatDatabase, *_chatTokens, _chatSettings, BaseUrl()};
            run(context);
        };
        // The backend writes only in its turn, so the chat's transaction, in its own, never meets a writer.
        write = [this](const std::function<void(RequestContext&)>& run) {
            // The dispatcher's lock comes before the chat database's, as in `SetSetting`; taking
            // them the other way round in one place could deadlock the two.
            const std::scoped_lock turn(_dispatcherMutex);
            const std::scoped_lock lock(_chatDatabaseMutex);
            RequestContext context{*_chatDatabase, *_chatTokens, _chatSettings, BaseUrl()};
            run(context);
        };
    }
    _chatTeams = std::make_unique<BackendChatTeams>(inBackend, std::move(read), std::move(write), clock);
    _chatRooms = std::make_unique<ChatRooms>(*_chatTeams, std::move(chat));
    ChatSocketServer::Timing timing;
    // A setting of 0 or less becomes a tick of 1 millisecond.
    timing.tickInterval = std::max(1, settings["localChatTickMilliseconds"].AsInt(timing.tickInterval));
    timing.textsPerSecond = settings["localChatTextsPerSecond"].AsDouble(timing.textsPerSecond);
    // A token ends with its player's next sign-in, which the dispatcher's database knows.
    const auto identify = [this, clock](std::string_view token) {
        const std::scoped_lock lock(_dispatcherMutex);
        return _dispatcher->PlayerOf(token, clock());
    };
    _chatServer = std::make_unique<ChatSocketServer>(*_chatRooms, identify, timing);
    _server = std::move(server);
    _server->Start(
        [this, clock](const ServerRequest& request) -> std::optional<ServerResponse> {
            // Chat requests leave before the dispatcher's lock is taken, because the chat's
            // callbacks above lock it themselves when they need it.
            if (request.target.path == chat::Path) return _chatServer->Answer(request);
            const std::scoped_lock lock(_dispatcherMutex);
            return _dispatcher->Answer(request, clock(), FaultFor(request.target.path));
        },
        // The routes are fixed once the dispatcher is made, so this needs no lock.
        [this](HttpMethod method, const std::string& path) { return _dispatcher->BodyLimitFor(method, path); });
}

// After the server, each part goes before what it uses: chat server, rooms, teams, then the
// tokens, which refer to the chat's database, and that database. The dispatcher is last because
// the callbacks reach into it. On a stopped backend this does nothing.
void LocalBackend::Stop() {
    // The HTTP server's thread goes first, since it hands connections to the chat and requests to the dispatcher.
    _server.reset();
    _chatServer.reset();
    _chatRooms.reset();
    _chatTeams.reset();
    _chatTokens.reset();
    _chatDatabase.reset();
    _dispatcher.reset();
}

std::string LocalBackend::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(Port());
}

ChatRooms& LocalBackend::Chat() {
    return *_chatRooms;
}

// Faults are stored without the query: "/a?x=1" is kept as "/a", and a path with no '?' is kept
// whole. A second fault for a path replaces the first.
void LocalBackend::SetFault(std::string_view path, Fault fault) {
    const std::scoped_lock lock(_faultsMutex);
    _faults[std::string(path.substr(0, path.find('?')))] = fault;
}

void LocalBackend::CapLevel(const std::string& userId, int level) {
    const std::scoped_lock lock(_dispatcherMutex);
    if (!_dispatcher) return;
    _dispatcher->Edit(userId, [level](RequestContext& context) {
        auto player = context.Find<StoredPlayer>(context.userId);
        // The level only goes down: a cap of 10 turns 40 into 10, but leaves 5 as it is and saves
        // nothing.
        if (!player || player->userData.currentLevel <= level) return;
        player->userData.currentLevel = level;
        context.Save(*player);
    });
}

// The change is made on the player's JSON, then read back into a `StoredPlayer`, so any field that
// the document holds can be named without code of its own.
bool LocalBackend::SetPlayerField(const std::string& userId, std::string_view pointer, const json::Value& value) {
    const std::scoped_lock lock(_dispatcherMutex);
    if (!_dispatcher) return false;
    bool isSet = false;
    _dispatcher->Edit(userId, [&](RequestContext& context) {
        const auto player = context.Find<StoredPlayer>(context.userId);
        if (!player) return;
        json::Value document = json::ToValue(*player);
        auto* field = const_cast<json::Value*>(std::as_const(document).FindPointer(pointer));
        // An empty pointer names the whole document, which is not one field and is refused.
        if (!field || pointer.empty()) return;
        *field = value;
        StoredPlayer edited;
        // The edited player must write out to exactly the document it was read from. A value that
        // is dropped or altered on the way in shows up as a difference, and nothing is saved.
        if (!json::ReadInto(document, edited) || json::ToValue(edited) != document) return;
        context.Save(edited);
        isSet = true;
    });
    return isSet;
}

// Works on the raw rows, so it needs no knowledge of the document types. Content that does not
// parse is returned as a default value, and a stopped server gives an empty object.
json::Value LocalBackend::SavePlayer(const std::string& userId) {
    const std::scoped_lock lock(_dispatcherMutex);
    json::Value documents = json::Value::Object();
    if (!_dispatcher) return documents;
    _dispatcher->Edit(userId, [&](RequestContext& context) {
        for (const SqlRow& row :
             context.database.Query("SELECT name, content FROM documents WHERE owner = ?", {userId}))
            documents.Set(row.at(0).AsText(), json::Parse(row.at(1).AsText()).value_or(json::Value()));
    });
    return documents;
}

void LocalBackend::RestorePlayer(const std::string& userId, const json::Value& documents) {
    const std::scoped_lock lock(_dispatcherMutex);
    if (!_dispatcher) return;
    _dispatcher->Edit(userId, [&](RequestContext& context) {
        // Old documents go first, so that one made after the snapshot does not outlive the
        // restore.
        context.DeleteDocuments();
        for (const auto& [name, content] : documents.Members()) {
            context.database.Execute("INSERT INTO documents VALUES (?, ?, ?)", {userId, name, json::Write(content)});
        }
    });
}

// The value goes to `_settingsSet` even while the server is stopped, for the next `Start` to
// apply; a running chat and dispatcher get it at once.
void LocalBackend::SetSetting(std::string_view key, json::Value value) {
    const std::scoped_lock lock(_dispatcherMutex);
    _settingsSet.Set(std::string(key), value);
    {
        const std::scoped_lock chatLock(_chatDatabaseMutex);
        if (_chatDatabase) _chatSettings.Set(key, value);
    }
    if (_dispatcher) _dispatcher->SetSetting(key, std::move(value));
}

std::optional<float> LocalBackend::AnswerDelayFor(std::string_view path) const {
    const Fault fault = FaultFor(std::string(path.substr(0, path.find('?'))));
    // Infinity stands for an answer that the client never sees.
    if (fault.kind == Fault::Kind::Unheard) return std::numeric_limits<float>::infinity();
    if (fault.kind == Fault::Kind::Late) return fault.seconds;
    return std::nullopt;
}

// Returns a copy, so the fault can be replaced while the caller uses it. `_faultsMutex` is taken
// last and held only for the lookup, also when the dispatcher's lock is already held.
Fault LocalBackend::FaultFor(const std::string& path) const {
    const std::scoped_lock lock(_faultsMutex);
    const auto found = _faults.find(path);
    return found == _faults.end() ? Fault{} : found->second;
}

}  // namespace tandix::backend
