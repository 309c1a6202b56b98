#pragma once

// The team chat's wire records, shared by the game's chat client and the local chat server. Field names are the
// JSON keys; every record writes all of its fields, the base record's first.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/network/wire/Envelope.h"
#include "player/network/wire/GuildRecords.h"
#include "player/network/wire/HelpRecords.h"

namespace tandix {

// Values 20 to 22 do not exist.
enum class ChatMessageTypes : int {
    WelcomeChat = 1,
    JoinChat = 2,
    LeaveChat = 3,
    UpdateChat = 4,
    JoinGuild = 5,
    LeaveGuild = 6,
    UpdateGuild = 7,
    KickFromGuild = 8,
    PromoteInGuild = 9,
    DemoteInGuild = 10,
    ApplyGuild = 11,
    AcceptApplyGuild = 12,
    RejectApplyGuild = 13,
    RequestHelp = 14,
    SendHelp = 15,
    UpdateHelp = 16,
    SendBattlePassHelp = 17,
    ClaimBattlePassHelp = 18,
    UpdateBattlePassHelp = 19,
    RequestSagaMapHelp = 23,
    SendSagaMapHelp = 24,
    UpdateSagaMapHelp = 25,
};

namespace chat {

/// Whether the value names a type of the table (13 included).
bool IsKnownType(int type);
/// The types a game may send; the rest only the server makes.
bool IsSentByClients(ChatMessageTypes type);

/// "update_chat" and "join_chat" in both directions.
inline constexpr std::string_view UpdateChatEvent = "update_chat";
inline constexpr std::string_view JoinChatEvent = "join_chat";
inline constexpr std::string_view NameSpace = "/tandixchat";
inline constexpr std::string_view Path = "/socket.io/";

/// The first value of an acknowledgement: a ReturnCodes member by name ("OK") or by number (0, "0").
std::optional<ReturnCodes> ReadAckCode(const json::Value& value);

}  // namespace chat

// The envelope of every message. `messageData` is the JSON text of the typed record.
struct ChatMessageWrapperDTO {
    ChatMessageTypes messageType{};
    std::string messageData;

    void Fields(json::Fields& f) { f("messageType", messageType)("messageData", messageData); }
};

// "join_chat"'s payload, not wrapped.
struct JoinChatDTO {
    std::string roomId;
    std::string userId;
    std::string nickname;

    void Fields(json::Fields& f) { f("roomId", roomId)("userId", userId)("nickname", nickname); }
};

struct BaseChatMessageDTO {
    std::string senderId;
    std::string senderName;
    int sentTimestamp = 0;  // server UTC unix seconds when the server took it; 0 is no time

    virtual ~BaseChatMessageDTO() = default;
    virtual void Fields(json::Fields& f) {
        f("senderId", senderId)("senderName", senderName)("sentTimestamp", sentTimestamp);
    }
};

struct WelcomeChatMessageDTO : BaseChatMessageDTO {
    int onlineUserCount = 0;
    std::vector<ChatMessageWrapperDTO> chatHistory;
    std::vector<ChatMessageWrapperDTO> helpHistory;  // not read

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("onlineUserCount", onlineUserCount)("chatHistory", chatHistory)("helpHistory", helpHistory);
    }
};

struct JoinChatMessageDTO : BaseChatMessageDTO {
    std::string userId;
    std::string nickname;
    int currentLevel = 0;
    int highScore = 0;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("userId", userId)("nickname", nickname)("currentLevel", currentLevel)("highScore", highScore);
    }
};

struct LeaveChatMessageDTO : BaseChatMessageDTO {};

struct UpdateChatMessageDTO : BaseChatMessageDTO {
    std::string message;  // form-escaped
    std::string stickerId;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("message", message)("stickerId", stickerId);
    }
};

struct JoinGuildMessageDTO : BaseChatMessageDTO {
    GuildMemberDTO guildMember;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("guildMember", guildMember);
    }
};

struct LeaveGuildMessageDTO : BaseChatMessageDTO {};

struct UpdateGuildMessageDTO : BaseChatMessageDTO {
    std::string guildDescription;
    int minLevelRequirement = 0;
    int status = 0;  // 1 open, 0 closed

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("guildDescription", guildDescription)("minLevelRequirement", minLevelRequirement)("status", status);
    }
};

struct KickGuildMemberMessageDTO : BaseChatMessageDTO {
    std::string kickUserId;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("kickUserId", kickUserId);
    }
};

struct PromoteGuildMemberMessageDTO : BaseChatMessageDTO {
    std::string promoteUserId;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("promoteUserId", promoteUserId);
    }
};

struct DemoteGuildMemberMessageDTO : BaseChatMessageDTO {
    std::string demoteUserId;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("demoteUserId", demoteUserId);
    }
};

struct ApplyGuildMessageDTO : BaseChatMessageDTO {
    std::string userId;
    std::string nickname;
    std::string socketId;
    int applyTimestamp = 0;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("userId", userId)("nickname", nickname)("socketId", socketId)("applyTimestamp", applyTimestamp);
    }
};

struct AcceptApplyGuildMessageDTO : BaseChatMessageDTO {
    std::string userId;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("userId", userId);
    }
};

// Types 14 and 23.
struct RequestHelpMessageDTO : BaseChatMessageDTO {
    int totalCount = 0;
    int remainingCount = 0;
    bool isBattlePassPremiumPurchased = false;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("totalCount", totalCount)("remainingCount", remainingCount);
        f("isBattlePassPremiumPurchased", isBattlePassPremiumPurchased);
    }
};

// Types 15 and 24: the sender gave one to `userId`, whose name `nickname` is.
struct SendHelpMessageDTO : BaseChatMessageDTO {
    std::string userId;
    std::string nickname;
    WaitingHelpDTO waitingHelp;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("userId", userId)("nickname", nickname)("waitingHelp", waitingHelp);
    }
};

// Types 16 and 25. Its own creation time is the base record's `sentTimestamp`: the wire carries the key once.
struct UpdateHelpMessageDTO : BaseChatMessageDTO {
    std::string userId;
    std::string userName;
    int totalCount = 0;
    int remainingCount = 0;
    bool isBattlePassPremiumPurchased = false;
    std::vector<std::string> helpedMembers;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("userId", userId)("userName", userName)("totalCount", totalCount)("remainingCount", remainingCount);
        f("isBattlePassPremiumPurchased", isBattlePassPremiumPurchased)("helpedMembers", helpedMembers);
    }
};

struct SendBattlePassHelpMessageDTO : BaseChatMessageDTO {
    int battlePassEndTimestamp = 0;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("battlePassEndTimestamp", battlePassEndTimestamp);
    }
};

struct ClaimBattlePassHelpMessageDTO : BaseChatMessageDTO {
    std::string userId;  // the offerer
    std::string nickname;
    int battlePassEndTimestamp = 0;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("userId", userId)("nickname", nickname)("battlePassEndTimestamp", battlePassEndTimestamp);
    }
};

// Type 19. Its own creation time is the base record's `sentTimestamp`.
struct UpdateBattlePassHelpMessageDTO : BaseChatMessageDTO {
    std::string userId;
    std::string userName;
    std::string battlePassId;
    int battlePassEndTimestamp = 0;
    std::vector<std::string> claimedMembers;

    void Fields(json::Fields& f) override {
        BaseChatMessageDTO::Fields(f);
        f("userId", userId)("userName", userName)("battlePassId", battlePassId);
        f("battlePassEndTimestamp", battlePassEndTimestamp)("claimedMembers", claimedMembers);
    }
};

namespace chat {

/// The record of a type: a bare base record for 13 and for values outside the table.
std::unique_ptr<BaseChatMessageDTO> NewRecord(ChatMessageTypes type);
/// Parses `messageData` as the record of its type. Nothing when it is not a JSON object.
std::unique_ptr<BaseChatMessageDTO> ReadRecord(const ChatMessageWrapperDTO& envelope);
ChatMessageWrapperDTO Wrap(ChatMessageTypes type, const BaseChatMessageDTO& record);

/// The envelope's JSON text, enciphered with Triple DES in CBC mode and written as Base64; and back. Nothing when
/// the key or IV has the wrong length, or the text does not decipher or parse.
std::optional<std::string> Seal(const ChatMessageWrapperDTO& envelope, std::string_view key, std::string_view iv);
std::optional<ChatMessageWrapperDTO> Unseal(std::string_view cipherText, std::string_view key, std::string_view iv);

}  // namespace chat
}  // namespace tandix
