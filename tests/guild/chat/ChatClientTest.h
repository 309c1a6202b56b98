/*
 * Gives chat tests a socket server on the local machine and several chat clients in one engine,
 * each with a record of the events it raised. Member() makes a client with its token and
 * listeners, Connect() takes it into the room "team", and Say() sends a text. ServeAt() has to
 * point the settings at the server before a client connects. Traffic runs over real sockets, so
 * tests wait with Until(), which steps frames in real time until a condition holds.
 */
#pragma once

#include <gmock/gmock.h>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "guild/chat/ChatController.h"
#include "local/backend/chat/ChatRooms.h"
#include "local/backend/chat/ChatSocketServer.h"
#include "local/backend/chat/MemoryChatTeams.h"
#include "local/backend/frame/HttpServer.h"
#include "platform/net/Http.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Settings.h"
#include "player/network/wire/ChatRecords.h"
#include "support/EngineTest.h"

namespace tandix {

using Type = ChatMessageTypes;

// The server's rooms and the clients' settings both take these two values, so that each end can
// read what the other wrote.
constexpr std::string_view Key = "0123456789abcdefFEDCBA98";
constexpr std::string_view Iv = "iv-bytes";

// The chat's server on a port of its own, as the backend serves it, over teams kept in memory.
class ChatServerFixture {
public:
    // With port 0 the port in use is read back through Port(); a fixed one lets a new server take
    // the place of an old one. The rooms' clock stands still at TestEpoch, so tests can compare
    // sent times exactly.
    explicit ChatServerFixture(backend::MemoryChatTeams& teams, int port = 0)
        : _rooms(teams, {std::string(Key), std::string(Iv), [] { return static_cast<int>(TestEpoch); }, 3}),
          _socket(_rooms, SessionOf,
                  {.pingInterval = 300, .pingTimeout = 300, .connectTimeout = 2000, .tickInterval = 100000}),
          _http(port) {
        // Started in the body, when the rooms and the socket that the handler uses are already
        // built.
        _http.Start([this](const backend::ServerRequest& request) -> std::optional<backend::ServerResponse> {
            if (request.target.path == chat::Path) return _socket.Answer(request);
            return backend::ServerResponse::Text(404, "Not found");
        });
    }

    int Port() const { return _http.Port(); }
    backend::ChatRooms& Rooms() { return _rooms; }

    /// The sessions here are "token-" and the player's id.
    static std::string TokenOf(const std::string& userId) { return "token-" + userId; }
    // Drops the six characters of the prefix: "token-ann" gives "ann". A token without the prefix
    // has no session.
    static std::optional<std::string> SessionOf(std::string_view token) {
        if (!token.starts_with("token-")) return std::nullopt;
        return std::string(token.substr(6));
    }

private:
    // The order matters: the HTTP server comes last, so it is destroyed first, before the socket
    // and rooms that its handler reaches.
    backend::ChatRooms _rooms;
    backend::ChatSocketServer _socket;
    backend::HttpServer _http;
};

// What one member's game heard.
struct Heard {
    int connects = 0, disconnects = 0, errors = 0, reconnects = 0, attempts = 0, joins = 0;
    std::vector<std::string> gifts;  // the help ids raised, each time
    // One entry for each history received, so the size tells how often the client was given one.
    std::vector<std::vector<ChatMessageDTO>> histories;
    std::vector<std::pair<Type, std::string>> messages;  // with the text of a type 4

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& [type, text] : messages) {
            if (type == Type::UpdateChat) texts.push_back(text);
        }
        return texts;
    }
};

// Games' chat clients in one engine, each with what it heard.
class ChatClientTest : public EngineTest {
protected:
    ChatClientTest() {
        Settings::Set("chatCipherKey", std::string(Key));
        Settings::Set("chatCipherIv", std::string(Iv));
    }

    static void ServeAt(int port) { Settings::Set("chatHost", "http://127.0.0.1:" + std::to_string(port)); }

    ChatController& Member(const std::string& userId) {
        ChatController& chat = Scenes::Root().Spawn<ChatController>(userId);
        chat.SetSessionToken(ChatServerFixture::TokenOf(userId));
        // The listeners keep this reference. Entries of a std::map stay where they are when others
        // are added, so further members do not disturb it.
        Heard& heard = this->heard[userId];
        chat.OnConnectToChatServer.Add({Unowned, [&heard] { ++heard.connects; }});
        chat.OnDisconnectFromChatServer.Add({Unowned, [&heard] { ++heard.disconnects; }});
        chat.OnErrorOccurInChatServer.Add({Unowned, [&heard] { ++heard.errors; }});
        chat.OnReconnectToChatServer.Add({Unowned, [&heard] { ++heard.reconnects; }});
        chat.OnReconnectAttemptToChatServer.Add({Unowned, [&heard] { ++heard.attempts; }});
        chat.OnJoinToChatServer.Add({Unowned, [&heard] { ++heard.joins; }});
        chat.OnSendHelpMessageReceive.Add({Unowned, [&heard](const std::string&, const WaitingHelpDTO& help) {
                                               heard.gifts.push_back(help.helpId);
                                           }});
        chat.OnChatHistoryReceive.Add({Unowned, [&heard](const std::vector<ChatMessageDTO>& history, int) {
                                           heard.histories.push_back(history);
                                       }});
        chat.OnChatMessageReceive.Add({Unowned, [&heard](Type type, const BaseChatMessageDTO& record) {
                                           std::string text;
                                           // The type is checked first because the cast is valid
                                           // for this record only. Unescaping undoes what Say()
                                           // did to the text.
                                           if (type == Type::UpdateChat)
                                               text = Url::FormUnescape(
                                                   static_cast<const UpdateChatMessageDTO&>(record).message);
                                           heard.messages.emplace_back(type, text);
                                       }});
        return chat;
    }

    void Connect(ChatController& chat, const std::string& userId) {
        chat.ConnectToChatServer("team", userId, "Nick " + userId, 20, 300);
    }

    // Runs frames until it holds, for at most that many real seconds.
    bool Until(const std::function<bool()>& condition, float seconds = 10) {
        // Measured on the steady clock, not in game time. The condition is tested before the
        // deadline, so one that already holds returns true without a frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Http::WaitForLoopback();
            StepFrames(1);
            // A short pause leaves the server time to work between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    void Say(ChatController& chat, const std::string& userId, const std::string& text) {
        UpdateChatMessageDTO message;
        message.senderId = userId;
        // Escaped as a form value, so a character such as "&" travels as "%26" and comes back
        // whole.
        message.message = Url::FormEscape(text);
        chat.SendTextMessageToChatServer(Type::UpdateChat, message);
    }

    std::map<std::string, Heard> heard;
};

}  // namespace tandix
