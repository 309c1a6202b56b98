#include "local/backend/LocalBackend.h"

#include "local/backend/Features.h"
#include "local/backend/chat/BackendChatTeams.h"
#include "local/backend/chat/ChatRooms.h"
#include "local/backend/chat/ChatSocketServer.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/frame/Dispatcher.h"
#include "local/backend/frame/HttpServer.h"

namespace tandix::backend {

LocalBackend::LocalBackend(Options options) : _server(std::make_unique<HttpServer>(options.port)) {
    Router router;
    AddAllRoutes(router);
    const json::Value& settings = options.settings;
    ChatRooms::Options chat{.key = settings["chatCipherKey"].AsText(),
                            .iv = settings["chatCipherIv"].AsText(),
                            .clock = [clock = options.clock] { return static_cast<int>(clock()); },
                            .seed = static_cast<std::uint64_t>(settings["localChatSeed"].AsInt64(1))};
    _dispatcher =
        std::make_unique<Dispatcher>(std::move(router), options.databasePath, std::move(options.settings), BaseUrl());
    _chatTeams = std::make_unique<BackendChatTeams>([this](const std::function<void(RequestContext&)>& run) {
        const std::scoped_lock lock(_dispatcherMutex);
        _dispatcher->Edit({}, run);
    });
    _chatRooms = std::make_unique<ChatRooms>(*_chatTeams, std::move(chat));
    _chatServer = std::make_unique<ChatSocketServer>(*_chatRooms);
    _server->Start([this, clock = std::move(options.clock)](const ServerRequest& request) {
        if (request.target.path == chat::Path) return std::optional(_chatServer->Answer(request));
        const std::scoped_lock lock(_dispatcherMutex);
        return _dispatcher->Answer(request, clock(), FaultFor(request.target.path));
    });
}

LocalBackend::~LocalBackend() = default;

int LocalBackend::Port() const {
    return _server->Port();
}

std::string LocalBackend::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(Port());
}

ChatRooms& LocalBackend::Chat() {
    return *_chatRooms;
}

void LocalBackend::SetFault(std::string_view path, Fault fault) {
    const std::scoped_lock lock(_faultsMutex);
    _faults[std::string(path.substr(0, path.find('?')))] = fault;
}

void LocalBackend::CapLevel(const std::string& userId, int level) {
    const std::scoped_lock lock(_dispatcherMutex);
    _dispatcher->Edit(userId, [level](RequestContext& context) {
        auto player = context.Find<StoredPlayer>(context.userId);
        if (!player || player->userData.currentLevel <= level) return;
        player->userData.currentLevel = level;
        context.Save(*player);
    });
}

Fault LocalBackend::FaultFor(const std::string& path) const {
    const std::scoped_lock lock(_faultsMutex);
    const auto found = _faults.find(path);
    return found == _faults.end() ? Fault{} : found->second;
}

}  // namespace tandix::backend
