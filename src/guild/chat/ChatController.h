#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"

namespace tandix {

enum class ChatMessageTypes : int;
struct BaseChatMessageDTO;
struct WaitingHelpDTO;
class SocketIoClient;
namespace json {
class Value;
}

/// A typed message of the chat, kept in memory only.
struct ChatMessageDTO {
    ChatMessageTypes messageType{};
    std::shared_ptr<const BaseChatMessageDTO> messageDto;  // the record of that type
};

/// The game's one connection to the team chat: it joins the player's team room, enciphers and sends typed
/// messages, reads what the server sends and acknowledges, keeps the history of the current connection's welcome,
/// and tells everything through its events, on the main thread. A player without a team is not connected.
class ChatController : public Component {
public:
    Event<> OnConnectToChatServer;       // also after a reconnection
    Event<> OnDisconnectFromChatServer;  // after the history was emptied
    Event<> OnErrorOccurInChatServer;
    Event<> OnJoinToChatServer;
    Event<> OnReconnectAttemptToChatServer;
    Event<> OnReconnectToChatServer;
    Event<> OnReconnectFailToChatServer;
    /// A life given in the chat, with the id of the member who received it. Raised each time it is read, live or in
    /// a welcome's history, so a welcome after a reconnection brings the same gift again: whoever credits it keeps
    /// each help id once.
    Event<const std::string&, const WaitingHelpDTO&> OnSendHelpMessageReceive;
    /// The same for a saga-map item.
    Event<const std::string&, const WaitingHelpDTO&> OnSendSagaHelpMessageReceive;
    /// A battle-pass gift claimed: the offerer's id and the end of the offer (server UTC seconds).
    Event<const std::string&, int> OnClaimBattlePassHelpMessageReceive;
    /// A welcome: the history sorted by time, oldest first, and the number of members online.
    Event<const std::vector<ChatMessageDTO>&, int> OnChatHistoryReceive;
    /// Every message read live, from the server or in an acknowledgement, after its own event above; never for
    /// the entries of a welcome's history.
    Event<ChatMessageTypes, const BaseChatMessageDTO&> OnChatMessageReceive;

    ChatController();
    ~ChatController() override;

    /// The room's socket is open.
    bool IsConnectedToChatServer() const;
    /// Joins that team's room. Does nothing while connected, even to another room.
    void ConnectToChatServer(const std::string& guildId, const std::string& userId, const std::string& nickname,
                             int currentLevel, int highScore);
    /// Leaves the room; does nothing unless connected.
    void DisconnectFromChatServer();
    /// Sends a typed record, acknowledged. Dropped, with an error line, while not connected.
    void SendTextMessageToChatServer(ChatMessageTypes messageType, const BaseChatMessageDTO& messageData);
    /// The same for an envelope already written as JSON.
    void SendTextMessageToChatServer(const std::string& chatMessage);
    /// Asks for the room again; the handshake already places the socket in it, so no flow needs this.
    void JoinToChatServer(const std::string& roomId, const std::string& userId, const std::string& nickname);

    /// The chat's cipher with the configured key and IV; empty on failure, after a warning.
    std::string EncryptText(const std::string& text) const;
    std::string DecryptText(const std::string& text) const;

    const std::vector<ChatMessageDTO>& GetChatHistory() const { return _chatHistory; }

    /// The socket carries the session of the game's HTTP calls, as the player's controller holds it, so that the
    /// server lets it speak for that player only. For a second game in one process, which has a session of its own.
    void SetSessionToken(std::string token) { _sessionToken = std::move(token); }

private:
    void OnDestroy() override;

    void OnConnect();
    void OnDisconnect();
    void OnError(const json::Value& error);
    void OnReconnectAttempt();
    void OnReconnect();
    void OnReconnectFailed();
    void OnServerEvent(const std::string& name, const json::Value& arguments);
    void OnUpdateChatAck(const json::Value& values);
    void OnJoinChatAck(const json::Value& values);
    struct Reading;
    using HistoryRecords = std::vector<std::pair<ChatMessageTypes, std::shared_ptr<BaseChatMessageDTO>>>;
    /// Deciphers and parses one envelope and does what its type asks, then calls `done` with nothing, or with why it
    /// could not be read or what a subscriber threw, for the handler to log. A long envelope (a welcome with its
    /// history) is deciphered and parsed on another thread, and what comes after it waits for it: messages are done
    /// in the order they came, on the main thread.
    void ReadMessage(const std::string& cipherText, bool raiseMessageEvent,
                     std::function<void(const std::exception* failure)> done);
    void OnUpdate() override;
    void FinishReading(Reading& reading);
    /// Waits for what is still being read, and does it.
    void FinishReadings();
    void ReadTyped(ChatMessageTypes type, const std::shared_ptr<BaseChatMessageDTO>& record, bool raiseMessageEvent,
                   const HistoryRecords* history);
    void Emit(const std::string& event, const std::string& plainText,
              void (ChatController::*onAck)(const json::Value&));

    std::string _cipherKey;
    std::string _cipherIV;
    std::optional<std::string> _sessionToken;
    std::unique_ptr<SocketIoClient> _manager;
    std::vector<ChatMessageDTO> _chatHistory;
    std::deque<std::unique_ptr<Reading>> _readings;  // of this connection, in the order they came
    ZundLogController _logController{ZundLogLevels::Log, "ChatController"};
};

}  // namespace tandix
