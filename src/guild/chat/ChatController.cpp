#include "guild/chat/ChatController.h"

#include <algorithm>
#include <exception>
#include <future>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/util/Cipher.h"
#include "platform/crypto/Crypto.h"
#include "platform/net/SocketIo.h"
#include "platform/storage/Settings.h"
#include "player/network/wire/ChatRecords.h"
#include "player/network/wire/Endpoints.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

using Type = ChatMessageTypes;

constexpr float ReconnectionDelaySeconds = 1;
constexpr float ReconnectionDelayMaxSeconds = 5;
constexpr float RandomizationFactor = 0.5f;
constexpr float ConnectionTimeoutSeconds = 20;
constexpr size_t LongEnvelope = 16 * 1024;  // characters of cipher text: a welcome with a long history

}  // namespace

// What one envelope holds once it is deciphered and parsed: its record, and a welcome's history, each entry read.
struct Decoded {
    bool isDeciphered = false;
    ChatMessageTypes type{};
    std::shared_ptr<BaseChatMessageDTO> record;
    std::vector<std::pair<ChatMessageTypes, std::shared_ptr<BaseChatMessageDTO>>> history;
};

struct ChatController::Reading {
    std::string cipherText;  // kept for a failure to be told as the cipher tells it
    std::future<Decoded> decoded;
    bool raiseMessageEvent = false;
    std::function<void(const std::exception* failure)> done;
};

namespace {

// Touches nothing but its arguments, so that it can run on any thread.
Decoded Decode(const std::string& cipherText, const std::string& key, const std::string& iv) {
    Decoded decoded;
    const auto bytes = crypto::FromBase64(cipherText);
    const auto plainText = bytes ? crypto::Decrypt(crypto::Algorithm::TripleDesCbc, *bytes, key, iv) : std::nullopt;
    if (!plainText) return decoded;
    decoded.isDeciphered = true;
    const auto envelope = json::Read<ChatMessageWrapperDTO>(*plainText);
    decoded.record = envelope ? chat::ReadRecord(*envelope) : nullptr;
    if (!decoded.record) return decoded;
    decoded.type = envelope->messageType;
    if (decoded.type == Type::WelcomeChat) {
        for (const ChatMessageWrapperDTO& entry :
             static_cast<const WelcomeChatMessageDTO&>(*decoded.record).chatHistory) {
            if (std::shared_ptr<BaseChatMessageDTO> entryRecord = chat::ReadRecord(entry))
                decoded.history.push_back({entry.messageType, std::move(entryRecord)});
        }
    }
    return decoded;
}

}  // namespace

ChatController::ChatController()
    : _cipherKey(Settings::GetString("chatCipherKey")), _cipherIV(Settings::GetString("chatCipherIv")) {}

ChatController::~ChatController() = default;

void ChatController::OnDestroy() {
    _manager.reset();
    _readings.clear();
}

bool ChatController::IsConnectedToChatServer() const {
    return _manager && _manager->IsOpen();
}

void ChatController::ConnectToChatServer(const std::string& guildId, const std::string& userId,
                                         const std::string& nickname, int currentLevel, int highScore) {
    if (IsConnectedToChatServer()) return;
    _logController.Log("Connecting To Chat Server!");

    // Read now: the local backend names its port only once it has started.
    SocketIoOptions options{.url = Settings::GetString("chatHost") + std::string(chat::Path),
                            .nameSpace = std::string(chat::NameSpace)};
    options.query = {{"roomId", EncryptText(guildId)},
                     {"userId", EncryptText(userId)},
                     {"nickname", EncryptText(nickname)},
                     {"currentLevel", EncryptText(std::to_string(currentLevel))},
                     {"highScore", EncryptText(std::to_string(highScore))}};
    options.reconnection = true;
    options.reconnectionAttempts = std::numeric_limits<int>::max();
    options.reconnectionDelay = ReconnectionDelaySeconds;
    options.reconnectionDelayMax = ReconnectionDelayMaxSeconds;
    options.randomizationFactor = RandomizationFactor;
    options.timeout = ConnectionTimeoutSeconds;
    options.cookies = [this]() -> HttpHeaders {
        const ControllerManager* registry = ControllerManager::Instance();
        const UserController* user = registry ? registry->UserController : nullptr;
        std::string token = _sessionToken.value_or(user ? user->Token : std::string());
        if (token.empty()) return {};
        return {{std::string(SessionCookie), std::move(token)}};
    };

    // An attempt still under way is closed with its client: a socket belongs to one room.
    _manager = std::make_unique<SocketIoClient>(std::move(options));
    _chatHistory.clear();
    _readings.clear();
    _manager->OnConnect.Add(this, &ChatController::OnConnect);
    _manager->OnDisconnect.Add(this, &ChatController::OnDisconnect);
    _manager->OnConnectError.Add(this, &ChatController::OnError);
    _manager->OnEvent.Add(this, &ChatController::OnServerEvent);
    _manager->OnReconnectAttempt.Add(this, &ChatController::OnReconnectAttempt);
    _manager->OnReconnect.Add(this, &ChatController::OnReconnect);
    _manager->OnReconnectFailed.Add(this, &ChatController::OnReconnectFailed);
    _manager->Open();
}

void ChatController::DisconnectFromChatServer() {
    if (!IsConnectedToChatServer()) return;
    _logController.Log("DisconnectFromChatServer!");
    _manager->Close();
}

void ChatController::SendTextMessageToChatServer(ChatMessageTypes messageType, const BaseChatMessageDTO& messageData) {
    if (!IsConnectedToChatServer()) {
        _logController.Log(ZundLogLevels::Error, "SendTextMessageToChatServer -> Socket Not Connected!");
        return;
    }
    SendTextMessageToChatServer(json::Write(chat::Wrap(messageType, messageData)));
}

void ChatController::SendTextMessageToChatServer(const std::string& chatMessage) {
    if (!IsConnectedToChatServer()) {
        _logController.Log(ZundLogLevels::Error, "SendTextMessageToChatServer -> Socket Not Connected!");
        return;
    }
    Emit(std::string(chat::UpdateChatEvent), chatMessage, &ChatController::OnUpdateChatAck);
}

void ChatController::JoinToChatServer(const std::string& roomId, const std::string& userId,
                                      const std::string& nickname) {
    if (!IsConnectedToChatServer()) {
        _logController.Log(ZundLogLevels::Error, "ConnectToChatServer -> Socket Not Connected!");
        return;
    }
    Emit(std::string(chat::JoinChatEvent), json::Write(JoinChatDTO{roomId, userId, nickname}),
         &ChatController::OnJoinChatAck);
}

void ChatController::Emit(const std::string& event, const std::string& plainText,
                          void (ChatController::*onAck)(const json::Value&)) {
    const std::string cipherText = EncryptText(plainText);
    if (cipherText.empty()) return;
    _manager->Emit(event, json::Value::Array({json::Value(cipherText)}),
                   {this, [this, onAck](const json::Value& values) { (this->*onAck)(values); }});
}

std::string ChatController::EncryptText(const std::string& text) const {
    return Cipher::Encrypt(text, _cipherKey, _cipherIV).value_or(std::string());
}

std::string ChatController::DecryptText(const std::string& text) const {
    return Cipher::Decrypt(text, _cipherKey, _cipherIV).value_or(std::string());
}

void ChatController::OnConnect() {
    _logController.Log("Socket Connected!");
    OnConnectToChatServer.Raise();
}

void ChatController::OnDisconnect() {
    FinishReadings();  // what came before the disconnection is done before it
    _logController.Log("Socket Disconnected!");
    _chatHistory.clear();
    OnDisconnectFromChatServer.Raise();
}

void ChatController::OnError(const json::Value& error) {
    if (error.IsNull()) return;
    try {
        std::string detail;
        if (error.IsObject()) {
            const json::Value& code = error["data"]["code"];
            const std::string codeName = code.IsNumber() ? ToString(static_cast<ReturnCodes>(code.AsInt())) : "";
            detail = fmt::format("Status code from server: {0} and message: {1}", codeName, error["message"].AsText());
        }
        _logController.Log(fmt::format("Socket error occurred -> Error: {0}", detail));
        OnErrorOccurInChatServer.Raise();
    } catch (const std::exception& failure) {
        _logController.Log(ZundLogLevels::Error, fmt::format("On socket error -> Err: {0}", failure.what()));
    }
}

void ChatController::OnReconnectAttempt() {
    _logController.Log("Socket Reconnect Attempted!");
    OnReconnectAttemptToChatServer.Raise();
}

void ChatController::OnReconnect() {
    _logController.Log("Socket Reconnected!");
    OnReconnectToChatServer.Raise();
}

void ChatController::OnReconnectFailed() {
    _logController.Log("Socket Reconnect Failed!");
    OnReconnectFailToChatServer.Raise();
}

void ChatController::OnServerEvent(const std::string& name, const json::Value& arguments) {
    if (name != chat::UpdateChatEvent || arguments.Size() == 0) return;
    const std::string cipherText = arguments.At(0).AsText();
    ReadMessage(cipherText, true, [this, cipherText](const std::exception* failure) {
        if (!failure) return _logController.Log(fmt::format("On update chat receive success -> Msg: {0}", cipherText));
        _logController.Log(ZundLogLevels::Error,
                           fmt::format("On update chat receive error -> Err: {0}", failure->what()));
    });
}

void ChatController::OnUpdateChatAck(const json::Value& values) {
    if (values.Size() == 0) return;
    if (chat::ReadAckCode(values.At(0)) != ReturnCodes::OK) return;
    if (values.Size() < 2 || !values.At(1).IsText()) {
        _logController.Log(ZundLogLevels::Error, "Update chat ack error -> Err: the acknowledgement has no message");
        return;
    }
    const std::string cipherText = values.At(1).AsText();
    ReadMessage(cipherText, true, [this, cipherText](const std::exception* failure) {
        if (!failure) return _logController.Log(fmt::format("Update chat ack success -> Msg: {0}", cipherText));
        _logController.Log(ZundLogLevels::Error, fmt::format("Update chat ack error -> Err: {0}", failure->what()));
    });
}

void ChatController::OnJoinChatAck(const json::Value& values) {
    if (values.Size() == 0) return;
    if (chat::ReadAckCode(values.At(0)) != ReturnCodes::OK) return;
    if (values.Size() < 2 || !values.At(1).IsText()) {
        _logController.Log(ZundLogLevels::Error, "Join chat ack error -> Err: the acknowledgement has no message");
        return;
    }
    const std::string cipherText = values.At(1).AsText();
    ReadMessage(cipherText, true, [this, cipherText](const std::exception* failure) {
        if (failure) {
            _logController.Log(ZundLogLevels::Error, fmt::format("Join chat ack error -> Err: {0}", failure->what()));
            return;
        }
        _logController.Log(fmt::format("Join chat ack success -> Msg: {0}", cipherText));
        try {
            OnJoinToChatServer.Raise();
        } catch (const std::exception& error) {
            _logController.Log(ZundLogLevels::Error, fmt::format("Join chat ack error -> Err: {0}", error.what()));
        }
    });
}

void ChatController::ReadMessage(const std::string& cipherText, bool raiseMessageEvent,
                                 std::function<void(const std::exception* failure)> done) {
    auto reading = std::make_unique<Reading>();
    reading->cipherText = cipherText;
    reading->raiseMessageEvent = raiseMessageEvent;
    reading->done = std::move(done);
    const bool isLong = cipherText.size() >= LongEnvelope;
    if (!isLong && _readings.empty()) {
        std::promise<Decoded> now;
        now.set_value(Decode(cipherText, _cipherKey, _cipherIV));
        reading->decoded = now.get_future();
        return FinishReading(*reading);
    }
    // A short one behind a long one is read when its turn comes.
    reading->decoded =
        std::async(isLong ? std::launch::async : std::launch::deferred, &Decode, cipherText, _cipherKey, _cipherIV);
    _readings.push_back(std::move(reading));
}

void ChatController::OnUpdate() {
    while (!_readings.empty()) {
        Reading& first = *_readings.front();
        if (first.decoded.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
        const std::unique_ptr<Reading> reading = std::move(_readings.front());
        _readings.pop_front();
        FinishReading(*reading);
    }
}

void ChatController::FinishReadings() {
    while (!_readings.empty()) {
        const std::unique_ptr<Reading> reading = std::move(_readings.front());
        _readings.pop_front();
        FinishReading(*reading);
    }
}

void ChatController::FinishReading(Reading& reading) {
    try {
        Decoded decoded = reading.decoded.get();
        if (!decoded.isDeciphered) {
            Cipher::Decrypt(reading.cipherText, _cipherKey, _cipherIV);  // which says why, as every failure is told
            throw std::runtime_error("the message does not decipher");
        }
        if (!decoded.record) throw std::runtime_error("the message does not parse");
        ReadTyped(decoded.type, decoded.record, reading.raiseMessageEvent, &decoded.history);
    } catch (const std::exception& error) {
        if (reading.done) reading.done(&error);
        return;
    }
    if (reading.done) reading.done(nullptr);
}

void ChatController::ReadTyped(ChatMessageTypes type, const std::shared_ptr<BaseChatMessageDTO>& record,
                               bool raiseMessageEvent, const HistoryRecords* history) {
    switch (type) {
        case Type::WelcomeChat: {
            const auto& welcome = static_cast<const WelcomeChatMessageDTO&>(*record);
            for (const auto& [entryType, entryRecord] : history ? *history : HistoryRecords())
                ReadTyped(entryType, entryRecord, false, nullptr);
            std::ranges::stable_sort(_chatHistory, {},
                                     [](const ChatMessageDTO& message) { return message.messageDto->sentTimestamp; });
            OnChatHistoryReceive.Raise(_chatHistory, welcome.onlineUserCount);
            break;
        }
        case Type::UpdateChat:
        case Type::UpdateHelp:
        case Type::UpdateBattlePassHelp:
        case Type::UpdateSagaMapHelp: _chatHistory.push_back({type, record}); break;
        case Type::SendHelp:
        case Type::SendSagaMapHelp: {
            // Raised each time it is read, a welcome's history included: whoever credits the gift keeps it once.
            const auto& gift = static_cast<const SendHelpMessageDTO&>(*record);
            auto& event = type == Type::SendHelp ? OnSendHelpMessageReceive : OnSendSagaHelpMessageReceive;
            event.Raise(gift.userId, gift.waitingHelp);
            break;
        }
        case Type::ClaimBattlePassHelp: {
            const auto& claim = static_cast<const ClaimBattlePassHelpMessageDTO&>(*record);
            OnClaimBattlePassHelpMessageReceive.Raise(claim.userId, claim.battlePassEndTimestamp);
            break;
        }
        default: break;
    }
    if (raiseMessageEvent) OnChatMessageReceive.Raise(type, *record);
}

}  // namespace tandix
