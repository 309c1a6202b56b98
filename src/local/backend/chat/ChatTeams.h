#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/Value.h"
#include "player/network/wire/ChatRecords.h"

namespace tandix::backend {

enum class ChatRole { None, Member, CoLeader, Leader };

struct ChatMate {
    std::string userId;
    std::string nickname;
    ChatRole role = ChatRole::Member;
    bool isSimulated = false;
    int battlePassEndTimestamp = 0;  // server UTC seconds until the mate's premium pass runs; past without one
    int currentLevel = 0;
    int highScore = 0;
    std::string countryCode;
    std::string profileSticker;  // what the member wears, as the backend allowed it
};

/// A request for lives or saga-map items that the backend holds open.
struct ChatHelpRequest {
    std::string userId;
    int totalCount = 0;
    int remainingCount = 0;
    bool isForSagaItems = false;
};

/// What the leaders can change of a team, as the backend keeps it, and the requests it holds open.
struct ChatTeamRecord {
    std::string description;
    int minLevelRequirement = 0;
    int status = 1;
    std::vector<ChatHelpRequest> openRequests;
};

/// A text of a room's history as it is kept, oldest first.
struct ChatText {
    ChatMessageTypes type = ChatMessageTypes::UpdateChat;
    int sentTimestamp = 0;
    std::string data;  // the typed record's JSON text

    void Fields(json::Fields& f) { f("type", type)("sentTimestamp", sentTimestamp)("data", data); }
};

/// Something the team did outside the chat that the room should hear of, as the message the chat shows it with.
struct ChatNews {
    std::int64_t id = 0;  // grows
    ChatMessageTypes type{};
    std::shared_ptr<BaseChatMessageDTO> record;
};

/// What the chat server needs to know of the teams, and the one thing it does to them. The chat never takes a
/// client's word for a membership, a role or a gift: it asks here. Called from the chat server's thread; each call
/// stands alone, so an implementation locks what it shares with the rest of the backend.
class ChatTeams {
public:
    virtual ~ChatTeams() = default;

    /// Nothing when the player is not in that team.
    virtual std::optional<ChatMate> MemberOf(std::string_view teamId, std::string_view userId) = 0;
    ChatRole RoleOf(std::string_view teamId, std::string_view userId) {
        const std::optional<ChatMate> member = MemberOf(teamId, userId);
        return member ? member->role : ChatRole::None;
    }
    virtual std::vector<ChatMate> Members(std::string_view teamId) = 0;
    /// Nothing when there is no such team.
    virtual std::optional<ChatTeamRecord> TeamRecord(std::string_view teamId) = 0;
    /// Whether the backend recorded that gift for the receiver, from that sender: what a game forwards in the chat
    /// must be what its help request was answered with.
    virtual bool HoldsGift(std::string_view receiverId, const WaitingHelpDTO& gift, std::string_view senderId) = 0;
    /// A saga-map item reached its receiver's game through the chat, which credits it there: it is no longer waiting.
    virtual void SagaItemDelivered(std::string_view /*receiverId*/, const WaitingHelpDTO& /*gift*/) {}
    /// What happened in the team after `afterId`, oldest first, that no game announces itself: the simulated
    /// players' joining, leaving, asking and giving, and everybody's applications. Brings the simulated players up
    /// to the present first.
    virtual std::vector<ChatNews> NewsSince(std::string_view teamId, std::int64_t afterId) = 0;
    /// NewsSince for each of those rooms, after its id, at once.
    virtual std::vector<std::vector<ChatNews>> NewsOfRooms(
        const std::vector<std::pair<std::string, std::int64_t>>& rooms) {
        std::vector<std::vector<ChatNews>> news;
        for (const auto& [teamId, afterId] : rooms) news.push_back(NewsSince(teamId, afterId));
        return news;
    }
    /// The id of the latest news, so that a room opened for the first time starts from now.
    virtual std::int64_t LatestNewsId(std::string_view teamId) = 0;

    /// What a room keeps of its past, so that it outlives the server: the open requests and offers (nothing for a
    /// room never saved), and its texts, each written once, of which the last `keep` are kept.
    virtual std::optional<json::Value> LoadRoom(std::string_view teamId) = 0;
    virtual void SaveRoom(std::string_view teamId, const json::Value& room) = 0;
    virtual std::vector<ChatText> LoadTexts(std::string_view teamId, std::size_t keep) = 0;
    virtual void AppendTexts(std::string_view teamId, const std::vector<ChatText>& texts, std::size_t keep) = 0;
    /// Runs the writes inside (SaveRoom, AppendTexts) as one, all or none of them.
    virtual void InOneWrite(const std::function<void()>& writes) { writes(); }
};

}  // namespace tandix::backend
