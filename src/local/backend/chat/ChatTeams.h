#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Value.h"
#include "player/network/wire/HelpRecords.h"

namespace tandix::backend {

enum class ChatRole { None, Member, CoLeader, Leader };

struct ChatMate {
    std::string userId;
    std::string nickname;
    ChatRole role = ChatRole::Member;
    bool isSimulated = false;
};

/// What the chat server needs to know of the teams, and the one thing it does to them. The chat never takes a
/// client's word for a membership, a role or a gift: it asks here. Called from the chat server's thread; each call
/// stands alone, so an implementation locks what it shares with the rest of the backend.
class ChatTeams {
public:
    virtual ~ChatTeams() = default;

    /// None when the player is not in that team.
    virtual ChatRole RoleOf(std::string_view teamId, std::string_view userId) = 0;
    virtual std::vector<ChatMate> Members(std::string_view teamId) = 0;
    /// Whether the backend recorded that gift for the receiver, from that sender: what a game forwards in the chat
    /// must be what its help request was answered with.
    virtual bool HoldsGift(std::string_view receiverId, const WaitingHelpDTO& gift, std::string_view senderId) = 0;
    /// A simulated member gives the receiver one life, or one saga-map item, kept as any gift is until the
    /// receiver's game fetches it. Nothing when it cannot.
    virtual std::optional<WaitingHelpDTO> GiveFromMate(std::string_view mateId, std::string_view receiverId,
                                                       LifeEarnTypes kind, bool isSagaMapItem) = 0;

    /// What a room keeps of its past, so that it outlives the server. Nothing for a room never saved.
    virtual std::optional<json::Value> LoadRoom(std::string_view teamId) = 0;
    virtual void SaveRoom(std::string_view teamId, const json::Value& room) = 0;
};

}  // namespace tandix::backend
