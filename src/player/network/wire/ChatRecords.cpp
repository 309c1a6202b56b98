/*
 * Turns chat messages into text and back. Outgoing, a typed record is wrapped as JSON text in an
 * envelope, which is then enciphered and written as Base64; incoming text passes the same steps in
 * reverse, and the envelope's type selects the record to fill. Failures come back as an empty
 * optional or null pointer. It also reads acknowledgement codes and sorts message types.
 */
#include "player/network/wire/ChatRecords.h"

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"

namespace tandix::chat {
namespace {

using Type = ChatMessageTypes;

// Wide enough for every member of ReturnCodes.
constexpr int LowestCode = -100;
// Both bounds are included and limit reading by number as well as by name. A code outside them
// would not be recognised in either form.
constexpr int HighestCode = 1000;

}  // namespace

// Mirrors the ChatMessageTypes table with its gap at 20 to 22. A type added there must be added
// here too, or ReadRecord returns an empty base record for it.
bool IsKnownType(int type) {
    return (type >= 1 && type <= 19) || (type >= 23 && type <= 25);
}

// A list of what is allowed, so a new type counts as server-only until it is added.
bool IsSentByClients(ChatMessageTypes type) {
    switch (type) {
        case Type::UpdateChat:
        case Type::JoinGuild:
        case Type::LeaveGuild:
        case Type::UpdateGuild:
        case Type::KickFromGuild:
        case Type::PromoteInGuild:
        case Type::DemoteInGuild:
        case Type::AcceptApplyGuild:
        case Type::RequestHelp:
        case Type::SendHelp:
        case Type::ClaimBattlePassHelp:
        case Type::RequestSagaMapHelp:
        case Type::SendSagaMapHelp: return true;
        default: return false;
    }
}

// Numbers and numeric text share one path, and other text is looked up by name: 0 and "0" are
// checked as the number 0, while "OK" goes to the search.
std::optional<ReturnCodes> ReadAckCode(const json::Value& value) {
    std::optional<std::int64_t> number = value.IsInt() ? value.ToInt64() : std::nullopt;
    const std::string text = value.IsText() ? value.AsText() : std::string();
    if (value.IsText()) number = text::ParseInt64(text);
    if (number) {
        // Checked on the 64-bit value before the cast, so a huge number cannot be cut down to a
        // valid code.
        if (*number < LowestCode || *number > HighestCode) return std::nullopt;
        const auto code = static_cast<ReturnCodes>(*number);
        // ToString gives the bare digits for a value that is no member, so text equal to the
        // number means the code is unknown.
        return ToString(code) != std::to_string(*number) ? std::optional(code) : std::nullopt;
    }
    // Reached by values that are neither integer nor text, and by empty text.
    if (text.empty()) return std::nullopt;
    // Finds a name by writing out each candidate, at most 1101 of them. The match is exact,
    // including case.
    for (int candidate = LowestCode; candidate <= HighestCode; ++candidate) {
        if (ToString(static_cast<ReturnCodes>(candidate)) == text) return static_cast<ReturnCodes>(candidate);
    }
    return std::nullopt;
}

// Types with the same fields share a record, as 14 and 23 do. The record does not hold its type,
// so whoever needs it must keep the envelope's messageType.
std::unique_ptr<BaseChatMessageDTO> NewRecord(ChatMessageTypes type) {
    switch (type) {
        case Type::WelcomeChat: return std::make_unique<WelcomeChatMessageDTO>();
        case Type::JoinChat: return std::make_unique<JoinChatMessageDTO>();
        case Type::LeaveChat: return std::make_unique<LeaveChatMessageDTO>();
        case Type::UpdateChat: return std::make_unique<UpdateChatMessageDTO>();
        case Type::JoinGuild: return std::make_unique<JoinGuildMessageDTO>();
        case Type::LeaveGuild: return std::make_unique<LeaveGuildMessageDTO>();
        case Type::UpdateGuild: return std::make_unique<UpdateGuildMessageDTO>();
        case Type::KickFromGuild: return std::make_unique<KickGuildMemberMessageDTO>();
        case Type::PromoteInGuild: return std::make_unique<PromoteGuildMemberMessageDTO>();
        case Type::DemoteInGuild: return std::make_unique<DemoteGuildMemberMessageDTO>();
        case Type::ApplyGuild: return std::make_unique<ApplyGuildMessageDTO>();
        case Type::AcceptApplyGuild: return std::make_unique<AcceptApplyGuildMessageDTO>();
        case Type::RequestHelp:
        case Type::RequestSagaMapHelp: return std::make_unique<RequestHelpMessageDTO>();
        case Type::SendHelp:
        case Type::SendSagaMapHelp: return std::make_unique<SendHelpMessageDTO>();
        case Type::UpdateHelp:
        case Type::UpdateSagaMapHelp: return std::make_unique<UpdateHelpMessageDTO>();
        case Type::SendBattlePassHelp: return std::make_unique<SendBattlePassHelpMessageDTO>();
        case Type::ClaimBattlePassHelp: return std::make_unique<ClaimBattlePassHelpMessageDTO>();
        case Type::UpdateBattlePassHelp: return std::make_unique<UpdateBattlePassHelpMessageDTO>();
        default: return std::make_unique<BaseChatMessageDTO>();
    }
}

// Null means a known type whose data is unusable, while an unknown type gives a record, so callers
// can tell the two apart.
std::unique_ptr<BaseChatMessageDTO> ReadRecord(const ChatMessageWrapperDTO& envelope) {
    // 13 and unknown types read as empty base records, whatever they hold, and before it is read.
    if (envelope.messageType == Type::RejectApplyGuild || !IsKnownType(static_cast<int>(envelope.messageType)))
        return std::make_unique<BaseChatMessageDTO>();
    const std::optional<json::Value> data = json::Parse(envelope.messageData);
    // Valid JSON that is not an object, such as [1], is refused just like broken text.
    if (!data || !data->IsObject()) return nullptr;
    std::unique_ptr<BaseChatMessageDTO> record = NewRecord(envelope.messageType);
    // The pointer is to the base type; the virtual Fields lets the derived record's own fields be
    // filled.
    json::ReadInto(*data, *record);
    return record;
}

// Type and record are not compared, so the caller must pass a pair that matches NewRecord, or the
// reader will look for the wrong fields.
ChatMessageWrapperDTO Wrap(ChatMessageTypes type, const BaseChatMessageDTO& record) {
    return {type, json::Write(json::ToValue(record))};
}

// Base64 comes last because the cipher's output is raw bytes, not text.
std::optional<std::string> Seal(const ChatMessageWrapperDTO& envelope, std::string_view key, std::string_view iv) {
    const auto cipher = crypto::Encrypt(crypto::Algorithm::TripleDesCbc, json::Write(envelope), key, iv);
    return cipher ? std::optional(crypto::ToBase64(*cipher)) : std::nullopt;
}

// Each step runs only if the one before succeeded, so the caller sees one empty result for bad
// Base64, failed deciphering and unreadable JSON alike. The inner messageData stays text until
// ReadRecord parses it.
std::optional<ChatMessageWrapperDTO> Unseal(std::string_view cipherText, std::string_view key, std::string_view iv) {
    const auto bytes = crypto::FromBase64(cipherText);
    const auto plain = bytes ? crypto::Decrypt(crypto::Algorithm::TripleDesCbc, *bytes, key, iv) : std::nullopt;
    return plain ? json::Read<ChatMessageWrapperDTO>(*plain) : std::nullopt;
}

}  // namespace tandix::chat
