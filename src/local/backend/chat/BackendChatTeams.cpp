#include "local/backend/chat/BackendChatTeams.h"

#include <algorithm>

#include "local/backend/features/StoredPlayer.h"
#include "local/backend/features/WaitingHelps.h"
#include "local/backend/frame/RequestContext.h"

namespace tandix::backend {
namespace {

// A room's past is a document of its own, kept under the team's id.
struct ChatRoomDocument {
    static constexpr std::string_view DocumentName = "chatRoom";

    json::Value room;

    void Fields(json::Fields& f) { f("room", room); }
};

std::string OwnerOf(std::string_view teamId) {
    return "team:" + std::string(teamId);
}

}  // namespace

ChatRole BackendChatTeams::RoleOf(std::string_view teamId, std::string_view userId) {
    ChatRole role = ChatRole::None;
    _run([&](RequestContext& context) {
        const auto player = context.Find<StoredPlayer>(userId);
        if (player && player->userData.guildData && !teamId.empty() && player->userData.guildData->guildId == teamId)
            role = ChatRole::Member;
    });
    return role;
}

std::vector<ChatMate> BackendChatTeams::Members(std::string_view) {
    return {};
}

bool BackendChatTeams::HoldsGift(std::string_view receiverId, const WaitingHelpDTO& gift, std::string_view senderId) {
    bool holds = false;
    _run([&](RequestContext& context) {
        const auto helps = context.Find<WaitingHelps>(receiverId);
        holds = helps && std::ranges::any_of(helps->lives, [&](const WaitingHelpDTO& held) {
                    return held.helpId == gift.helpId && held.senderId == senderId;
                });
    });
    return holds;
}

std::optional<WaitingHelpDTO> BackendChatTeams::GiveFromMate(std::string_view, std::string_view, LifeEarnTypes, bool) {
    return std::nullopt;
}

std::optional<json::Value> BackendChatTeams::LoadRoom(std::string_view teamId) {
    std::optional<json::Value> room;
    _run([&](RequestContext& context) {
        if (auto document = context.Find<ChatRoomDocument>(OwnerOf(teamId))) room = std::move(document->room);
    });
    return room;
}

void BackendChatTeams::SaveRoom(std::string_view teamId, const json::Value& room) {
    _run([&](RequestContext& context) { context.SaveFor(OwnerOf(teamId), ChatRoomDocument{room}); });
}

}  // namespace tandix::backend
