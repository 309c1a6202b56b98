#include "local/backend/chat/BackendChatTeams.h"

#include "local/backend/features/BattlePass.h"
#include "local/backend/features/GuildWorld.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/features/TeamDirectory.h"
#include "local/backend/features/WaitingHelps.h"
#include "local/backend/frame/RequestContext.h"
#include "platform/storage/Database.h"

namespace tandix::backend {
namespace {

using Type = ChatMessageTypes;

// A room's past is a document of its own, kept under the team's id.
struct ChatRoomDocument {
    static constexpr std::string_view DocumentName = "chatRoom";

    json::Value room;

    void Fields(json::Fields& f) { f("room", room); }
};

std::string OwnerOf(std::string_view teamId) {
    return "team:" + std::string(teamId);
}

ChatRole RoleFrom(TeamRole role) {
    switch (role) {
        case TeamRole::Leader: return ChatRole::Leader;
        case TeamRole::CoLeader: return ChatRole::CoLeader;
        case TeamRole::Member: return ChatRole::Member;
        case TeamRole::None: return ChatRole::None;
    }
    return ChatRole::None;
}

std::string NameOf(const RequestContext& context, const std::string& userId, std::string_view teamId) {
    if (guild::IsSimulated(userId)) return guild::DescribeMember(context, userId, teamId).nickname;
    const auto player = context.Find<StoredPlayer>(userId);
    return player ? player->userData.nickname : std::string();
}

template <class Record>
std::shared_ptr<Record> From(const RequestContext& context, const TeamActivity& activity, std::string_view teamId) {
    auto record = std::make_shared<Record>();
    record->senderId = activity.userId;
    record->senderName = NameOf(context, activity.userId, teamId);
    record->sentTimestamp = activity.at;
    return record;
}

// The gift a simulated mate's "send" left: the latest from that sender to that receiver.
std::optional<WaitingHelpDTO> GiftOf(const RequestContext& context, const TeamActivity& activity,
                                     guild::HelpKind kind) {
    const auto row = context.database.QueryRow(
        "SELECT r.id, r.remaining FROM guild_help_requests r JOIN guild_help_gifts g ON g.request_id = r.id "
        "WHERE r.user_id = ? AND r.kind = ? AND g.sender_id = ? ORDER BY r.asked_at DESC",
        {activity.otherUserId, static_cast<int>(kind), activity.userId});
    if (!row) return std::nullopt;
    return WaitingHelpDTO{LifeEarnTypes::GuildHelpRequest,
                          row->at(0).AsText() + "-" + activity.userId,
                          activity.userId,
                          "",
                          1,
                          row->at(1).AsInt()};
}

// What a game announces itself is left out: the chat hears it from that game.
std::shared_ptr<BaseChatMessageDTO> Tell(const RequestContext& context, const TeamActivity& activity,
                                         std::string_view teamId, Type& type) {
    const bool bySimulated = guild::IsSimulated(activity.userId);
    if (activity.kind == "apply") {
        type = Type::ApplyGuild;
        auto record = From<ApplyGuildMessageDTO>(context, activity, teamId);
        record->userId = activity.userId;
        record->nickname = record->senderName;
        record->applyTimestamp = activity.at;
        return record;
    }
    if (!bySimulated) return nullptr;
    if (activity.kind == "join") {
        type = Type::JoinGuild;
        auto record = From<JoinGuildMessageDTO>(context, activity, teamId);
        record->guildMember = guild::DescribeMember(context, activity.userId, teamId);
        return record;
    }
    if (activity.kind == "leave") {
        type = Type::LeaveGuild;
        return From<LeaveGuildMessageDTO>(context, activity, teamId);
    }
    if (activity.kind == "kick") {
        type = Type::KickFromGuild;
        auto record = From<KickGuildMemberMessageDTO>(context, activity, teamId);
        record->kickUserId = activity.otherUserId;
        return record;
    }
    if (activity.kind == "promote" || activity.kind == "demote") {
        type = activity.kind == "promote" ? Type::PromoteInGuild : Type::DemoteInGuild;
        if (type == Type::PromoteInGuild) {
            auto record = From<PromoteGuildMemberMessageDTO>(context, activity, teamId);
            record->promoteUserId = activity.otherUserId;
            return record;
        }
        auto record = From<DemoteGuildMemberMessageDTO>(context, activity, teamId);
        record->demoteUserId = activity.otherUserId;
        return record;
    }
    if (activity.kind == "accept") {
        type = Type::AcceptApplyGuild;
        auto record = From<AcceptApplyGuildMessageDTO>(context, activity, teamId);
        record->userId = activity.otherUserId;
        return record;
    }
    if (activity.kind == "ask_help" || activity.kind == "ask_items") {
        const bool isLives = activity.kind == "ask_help";
        type = isLives ? Type::RequestHelp : Type::RequestSagaMapHelp;
        for (const TeamHelpRequest& open : TeamDirectory(context.database).OpenHelpRequests(teamId)) {
            if (open.userId != activity.userId || open.isForSagaItems == isLives) continue;
            auto record = From<RequestHelpMessageDTO>(context, activity, teamId);
            record->totalCount = open.helpCount;
            record->remainingCount = open.remainingCount;
            return record;
        }
        return nullptr;
    }
    if (activity.kind == "send_help" || activity.kind == "send_items") {
        const bool isLives = activity.kind == "send_help";
        type = isLives ? Type::SendHelp : Type::SendSagaMapHelp;
        const auto gift = GiftOf(context, activity, isLives ? guild::HelpKind::Lives : guild::HelpKind::SagaItems);
        if (!gift) return nullptr;
        auto record = From<SendHelpMessageDTO>(context, activity, teamId);
        record->userId = activity.otherUserId;
        record->nickname = NameOf(context, activity.otherUserId, teamId);
        record->waitingHelp = *gift;
        record->waitingHelp.senderName = record->senderName;
        return record;
    }
    return nullptr;
}

}  // namespace

void BackendChatTeams::Run(const std::function<void(RequestContext&)>& work) {
    _run([&](RequestContext& context) {
        context.now = _clock();
        work(context);
    });
}

ChatRole BackendChatTeams::RoleOf(std::string_view teamId, std::string_view userId) {
    ChatRole role = ChatRole::None;
    if (teamId.empty() || userId.empty()) return role;
    Run([&](RequestContext& context) { role = RoleFrom(TeamDirectory(context.database).RoleOf(userId, teamId)); });
    return role;
}

std::vector<ChatMate> BackendChatTeams::Members(std::string_view teamId) {
    std::vector<ChatMate> mates;
    Run([&](RequestContext& context) {
        for (const TeamMember& member : TeamDirectory(context.database).Members(teamId)) {
            ChatMate mate{member.userId, member.nickname, RoleFrom(member.role), guild::IsSimulated(member.userId)};
            if (mate.isSimulated) {
                const GuildMemberDTO described = guild::DescribeMember(context, member.userId, teamId);
                mate.battlePassEndTimestamp = described.battlePassEndTimestamp;
                mate.currentLevel = described.currentLevel;
                mate.highScore = described.highScore;
            } else {
                mate.battlePassEndTimestamp = battle_pass::PremiumEndOf(context, member.userId);
            }
            mates.push_back(std::move(mate));
        }
    });
    return mates;
}

bool BackendChatTeams::HoldsGift(std::string_view receiverId, const WaitingHelpDTO& gift, std::string_view senderId) {
    bool holds = false;
    // A gift's id is its request's and its sender's; the receiver may have collected it already.
    Run([&](RequestContext& context) {
        holds = context.database
                    .QueryRow(
                        "SELECT 1 FROM guild_help_requests r JOIN guild_help_gifts g ON g.request_id = r.id "
                        "WHERE r.user_id = ? AND g.sender_id = ? AND r.id || '-' || g.sender_id = ?",
                        {receiverId, senderId, gift.helpId})
                    .has_value();
    });
    return holds;
}

void BackendChatTeams::SagaItemDelivered(std::string_view receiverId, const WaitingHelpDTO& gift) {
    Run([&](RequestContext& context) {
        const std::string receiver(receiverId);
        auto helps = context.Find<WaitingHelps>(receiver);
        if (!helps) return;
        const auto removed =
            std::erase_if(helps->sagaItems, [&](const WaitingHelpDTO& help) { return help.helpId == gift.helpId; });
        if (removed > 0) context.SaveFor(receiver, *helps);
    });
}

std::vector<ChatNews> BackendChatTeams::NewsSince(std::string_view teamId, std::int64_t afterId) {
    std::vector<ChatNews> news;
    Run([&](RequestContext& context) {
        guild::Advance(context);
        for (const TeamActivity& activity : TeamDirectory(context.database).ActivitySince(teamId, afterId)) {
            Type type{};
            std::shared_ptr<BaseChatMessageDTO> record = Tell(context, activity, teamId, type);
            // An entry that says nothing to the chat still moves the room past it.
            news.push_back({activity.id, type, std::move(record)});
        }
    });
    return news;
}

std::int64_t BackendChatTeams::LatestNewsId(std::string_view teamId) {
    std::int64_t latest = 0;
    Run([&](RequestContext& context) {
        if (const auto row =
                context.database.QueryRow("SELECT MAX(id) FROM guild_activity WHERE team_id = ?", {teamId}))
            latest = row->at(0).AsInt64();
    });
    return latest;
}

std::optional<json::Value> BackendChatTeams::LoadRoom(std::string_view teamId) {
    std::optional<json::Value> room;
    Run([&](RequestContext& context) {
        if (auto document = context.Find<ChatRoomDocument>(OwnerOf(teamId))) room = std::move(document->room);
    });
    return room;
}

void BackendChatTeams::SaveRoom(std::string_view teamId, const json::Value& room) {
    Run([&](RequestContext& context) { context.SaveFor(OwnerOf(teamId), ChatRoomDocument{room}); });
}

}  // namespace tandix::backend
