#pragma once

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "local/backend/IdentityProtocol.h"
#include "local/backend/LocalBackend.h"
#include "platform/crypto/Crypto.h"
#include "platform/net/Http.h"
#include "platform/storage/Settings.h"
#include "player/network/wire/ReturnCodes.h"
#include "support/EngineTest.h"

namespace tandix {

inline constexpr const char* NicknamePath = "/app/setUserNickname";

// A connection to a loopback port that carries exactly the bytes the test writes, as any program's could.
class RawConnection {
public:
    explicit RawConnection(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (_socket >= 0 && connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) Close();
    }
    RawConnection(RawConnection&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { Close(); }

    bool IsOpen() const { return _socket >= 0; }

    bool Write(std::string_view bytes) {
        return IsOpen() &&
               send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    // What the server wrote until it closed, or until `patience` real seconds passed without its end.
    std::string ReadToEnd(float patience = 10) {
        std::string received;
        char chunk[4096];
        for (ssize_t count = 1; count > 0 && Poll(patience);) {
            count = recv(_socket, chunk, sizeof chunk, 0);
            if (count > 0) received.append(chunk, static_cast<std::size_t>(count));
            if (count <= 0) _isClosedByServer = true;
        }
        return received;
    }

    // Whether the server closed the connection within `patience` real seconds.
    bool IsClosedByServer(float patience = 10) {
        ReadToEnd(patience);
        return _isClosedByServer;
    }

private:
    bool Poll(float seconds) {
        pollfd entry{.fd = _socket, .events = POLLIN};
        return IsOpen() && poll(&entry, 1, static_cast<int>(seconds * 1000)) == 1;
    }

    void Close() {
        if (_socket >= 0) close(_socket);
        _socket = -1;
    }

    int _socket;
    bool _isClosedByServer = false;
};

// The local backend on a loopback port, over a database in the test's folder and on a clock the test sets, spoken
// to as any program on the machine could, without the game's client. `Base` is the test's own fixture: an
// `EngineTest`, or one derived from it.
template <class Base = EngineTest>
class WithLocalBackend : public Base {
protected:
    struct Player {
        std::string userId, session, token;
    };

    explicit WithLocalBackend(std::string database = "test.db") : databaseName(std::move(database)) { StartServer(); }

    std::string DatabasePath() const { return this->folder.Path() / databaseName; }

    void StartServer() {
        server.reset();
        server.emplace(backend::LocalBackend::Options{.databasePath = DatabasePath(),
                                                      .settings = Settings::All(),
                                                      .clock = [this] { return now.load(); },
                                                      .limits = limits});
    }

    HttpResponse Send(const std::string& path, HttpRequest request = {}) {
        request.url = path.starts_with("http") ? path : server->BaseUrl() + path;
        HttpResponse answer;
        Http::Send(std::move(request), {Unowned, [&](const HttpResponse& response) { answer = response; }});
        Http::WaitForLoopback();
        this->StepFrames(2);
        return answer;
    }

    identity::Answer Identity(std::string_view path, const identity::Request& request) {
        const auto response = Send(std::string(path), {.method = HttpMethod::Post, .body = json::Write(request)});
        return json::Read<identity::Answer>(response.body).value();
    }

    Player SignUp(const std::string& name) {
        const auto account =
            Identity(identity::SignUpPath, {.email = name + "@example.com", .password = "open sesame"});
        return {account.userId, account.session, Identity(identity::TokenPath, {.session = account.session}).token};
    }

    /// A player who has played up to `level` under that name.
    Player SignUpPlaying(const std::string& name, int level) {
        const Player player = SignUp(name);
        json::Value levels = json::Value::Array();
        for (int l = 1; l <= level; ++l) levels.Add(l);
        Call(player, "/appV2/updateUserData", json::Value::Object({{"nickname", name}, {"levelsDelta", levels}}));
        return player;
    }

    // The bodies here have no salt.
    static HttpRequest Signed(const Player& player, const std::string& body) {
        const std::string hash = crypto::Sha256Hex(Settings::GetString("signingConstant") + player.userId + body);
        return {HttpMethod::Post, "", {{"hash", hash}}, {{"__session", player.token}}, body};
    }

    /// The answer, or an empty object when it is not JSON.
    json::Value Call(const Player& player, const std::string& path, const json::Value& body = json::Value::Object()) {
        return json::Parse(Send(path, Signed(player, json::Write(body))).body).value_or(json::Value::Object());
    }

    json::Value FirstSync(const Player& player, json::Value body) {
        return Call(player, "/appV2/updateUserData", body.Set("levelsDelta", json::Value::Array({1})));
    }

    json::Value Rename(const Player& player, const std::string& name) {
        return Call(player, NicknamePath, json::Value::Object({{"nickname", name}}));
    }
    std::string NameOf(const Player& player) {
        return Call(player, "/appV2/getUserData")["userData"]["nickname"].AsText();
    }
    static ReturnCodes Code(const json::Value& answer) {
        return static_cast<ReturnCodes>(answer["serverReturnCode"].AsInt(-1));
    }

    std::string databaseName;
    backend::ConnectionLimits limits;
    std::atomic<int64_t> now = TestEpoch;
    std::optional<backend::LocalBackend> server;
};

using LocalBackendTest = WithLocalBackend<>;

}  // namespace tandix
