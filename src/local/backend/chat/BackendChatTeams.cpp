/*
 * Gives the team chat its view of the backend: who is in a team, what happened there, and the
 * stored history of each room. Database work goes through one of three runners given at
 * construction: `Run` for the backend's own context, `Read` for lookups and `Write` for the chat's
 * transactions; each stamps the context with the current time first. Team activity is read by id,
 * turned into chat messages by `Tell`, and returned with those ids so that the caller can ask for
 * what came after. `InOneWrite` gathers several `Write` calls on one thread into a single
 * transaction.
 */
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

// The prefix keeps a team's documents apart from a player's in the same store: team "42" owns its
// room as "team:42", not as "42".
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
    // Reached only by a value outside the four named roles, which then counts as no role.
    return ChatRole::None;
}

// Simulated members are described by the guild code, while others are looked up as stored players.
// A player who is not found gets an empty name.
std::string NameOf(const RequestContext& context, const std::string& userId, std::string_view teamId) {
    if (guild::IsSimulated(userId)) return guild::DescribeMember(context, userId, teamId).nickname;
    const auto player = context.Find<StoredPlayer>(userId);
    return player ? player->userData.nickname : std::string();
}

// Fills what all the messages share; `Tell` adds the fields of each kind. The time is that of the
// activity, not of the telling, so news read late still carries the moment it happened.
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
    // Matches receiver, kind and sender, with the newest request first, since the same pair may
    // have met in earlier requests.
    const auto row = context.database.QueryRow(
        "SELECT r.id, r.remaining FROM guild_help_requests r JOIN guild_help_gifts g ON g.request_id = r.id "
        "WHERE r.user_id = ? AND r.kind = ? AND g.sender_id = ? ORDER BY r.asked_at DESC",
        {activity.otherUserId, static_cast<int>(kind), activity.userId});
    if (!row) return std::nullopt;
    // The id joins request and sender: request 17 answered by "s3" gives "17-s3", the form that
    // `HoldsGift` compares with. The sender's name stays empty here and is filled in by `Tell`.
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
    // Null means that the chat has nothing to say about this entry. `type` may be set even then,
    // so a caller must look at the record first.
    const bool bySimulated = guild::IsSimulated(activity.userId);
    // Stands before the check for simulated members, so an application is told whoever made it.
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
        // Told late, the join of someone who has left or been removed since would put them back on the mates' pages.
        if (guild::TeamOf(context, activity.userId) != teamId) return nullptr;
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
    // The two messages name their target in different fields, so each needs a record type of its
    // own; in both, `otherUserId` is the one whose role changed.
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
        // The sender is the one who accepted; `userId` is the one let in.
        record->userId = activity.otherUserId;
        return record;
    }
    // The activity only says that someone asked, so the counts come from the request that is still
    // open. They are the counts at the time of reading, and a request closed meanwhile is not told
    // at all.
    if (activity.kind == "ask_help" || activity.kind == "ask_items") {
        const bool isLives = activity.kind == "ask_help";
        type = isLives ? Type::RequestHelp : Type::RequestSagaMapHelp;
        for (const TeamHelpRequest& open : TeamDirectory(context.database).OpenHelpRequests(teamId)) {
            // Equal flags mean the wrong kind: for "ask_help" `isLives` is true, so a request for
            // saga items, also true, is passed over.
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
        // The message must carry the gift itself, so if no matching gift is found the entry is
        // left untold.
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

// The texts of every room, one row each, in the order they came.
constexpr const char* TextTables = R"(
    CREATE TABLE IF NOT EXISTS chat_texts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, team_id TEXT NOT NULL, type INTEGER NOT NULL,
        sent_at INTEGER NOT NULL, data TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS chat_texts_of_team ON chat_texts (team_id, id);
)";

// The description serves both kinds of member, but the profile sticker is taken only from a stored
// player, so a simulated mate keeps the default one.
ChatMate MateOf(const RequestContext& context, std::string_view userId, std::string_view teamId, TeamRole role) {
    const GuildMemberDTO described = guild::DescribeMember(context, userId, teamId);
    ChatMate mate{std::string(userId), described.nickname, RoleFrom(role), guild::IsSimulated(userId)};
    mate.battlePassEndTimestamp = described.battlePassEndTimestamp;
    mate.currentLevel = described.currentLevel;
    mate.highScore = described.highScore;
    mate.countryCode = described.countryCode;
    if (!mate.isSimulated) {
        if (const auto player = context.Find<StoredPlayer>(std::string(userId)))
            mate.profileSticker = player->profileSticker;
    }
    return mate;
}

}  // namespace

// Creates the text table at once through `_write`, so that runner must already work when this
// object is made. The script skips what exists, so a restart keeps the stored texts.
BackendChatTeams::BackendChatTeams(Runner run, Runner read, Runner write, std::function<std::int64_t()> clock)
    : _run(std::move(run)), _read(std::move(read)), _write(std::move(write)), _clock(std::move(clock)) {
    Write([](RequestContext& context) { context.database.ExecuteScript(TextTables); });
}

void BackendChatTeams::Run(const std::function<void(RequestContext&)>& work) {
    _run([&](RequestContext& context) {
        context.now = _clock();
        work(context);
    });
}

void BackendChatTeams::Read(const std::function<void(RequestContext&)>& work) {
    _read([&](RequestContext& context) {
        context.now = _clock();
        work(context);
    });
}

// Inside `InOneWrite` on the same thread, the work joins the open transaction and its context,
// including the time stamped at its start. Otherwise it gets a transaction of its own, and an
// exception from `work` skips the commit.
void BackendChatTeams::Write(const std::function<void(RequestContext&)>& work) {
    if (IsInOneWrite()) return work(*_writing);
    _write([&](RequestContext& context) {
        context.now = _clock();
        DatabaseTransaction transaction(context.database);
        work(context);
        transaction.Commit();
    });
}

// One transaction, and so one wait for the disk, for all that the chat took in meanwhile.
void BackendChatTeams::InOneWrite(const std::function<void()>& writes) {
    // A nested call just runs, as the outer one commits for it. `writes` may call `Write` but not
    // `Read`: with a database file, the read runner locks the mutex that the write runner already
    // holds.
    if (IsInOneWrite()) return writes();
    _write([&](RequestContext& context) {
        context.now = _clock();
        DatabaseTransaction transaction(context.database);
        // The context is set before the thread id, since the id is what makes `Write` use it.
        _writing = &context;
        _writer = std::this_thread::get_id();
        try {
            writes();
        } catch (...) {
            // Without this, a later `Write` on this thread would take the transaction for open and
            // use a context that is gone.
            _writer = std::thread::id();
            throw;
        }
        // Cleared before the commit, so that the mark is gone even if the commit throws.
        _writer = std::thread::id();
        transaction.Commit();
    });
}

bool BackendChatTeams::IsInOneWrite() const {
    // A thread can find its own id here only if it stored it itself, so relaxed order is enough,
    // and other threads never go on to read `_writing`.
    return _writer.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

std::optional<ChatMate> BackendChatTeams::MemberOf(std::string_view teamId, std::string_view userId) {
    std::optional<ChatMate> mate;
    // An empty id can name no member, so it is answered without a turn at the database.
    if (teamId.empty() || userId.empty()) return mate;
    Read([&](RequestContext& context) {
        const TeamRole role = TeamDirectory(context.database).RoleOf(userId, teamId);
        if (role != TeamRole::None) mate = MateOf(context, userId, teamId, role);
    });
    return mate;
}

std::vector<ChatMate> BackendChatTeams::Members(std::string_view teamId) {
    std::vector<ChatMate> mates;
    Read([&](RequestContext& context) {
        for (const TeamMember& member : TeamDirectory(context.database).Members(teamId))
            mates.push_back(MateOf(context, member.userId, teamId, member.role));
    });
    return mates;
}

// Nullopt when there is no such team. Open requests of both kinds are listed, told apart by their
// last field.
std::optional<ChatTeamRecord> BackendChatTeams::TeamRecord(std::string_view teamId) {
    std::optional<ChatTeamRecord> record;
    Read([&](RequestContext& context) {
        const std::optional<guild::Team> team = guild::FindTeam(context, teamId);
        if (!team) return;
        record = ChatTeamRecord{team->description, team->minLevel, team->status, {}};
        for (const TeamHelpRequest& open : TeamDirectory(context.database).OpenHelpRequests(teamId)) {
            record->openRequests.push_back({open.userId, open.helpCount, open.remainingCount, open.isForSagaItems});
        }
    });
    return record;
}

bool BackendChatTeams::HoldsGift(std::string_view receiverId, const WaitingHelpDTO& gift, std::string_view senderId) {
    bool holds = false;
    // A gift's id is its request's and its sender's; the receiver may have collected it already.
    Read([&](RequestContext& context) {
        // All three must agree: "17-s3" counts only if request 17 belongs to this receiver and has
        // a gift from "s3". A made-up id, or another player's, finds no row.
        holds = context.database
                    .QueryRow(
                        "SELECT 1 FROM guild_help_requests r JOIN guild_help_gifts g ON g.request_id = r.id "
                        "WHERE r.user_id = ? AND g.sender_id = ? AND r.id || '-' || g.sender_id = ?",
                        {receiverId, senderId, gift.helpId})
                    .has_value();
    });
    return holds;
}

// Goes through `Run`, because the list of waiting helps is a document that belongs to the
// backend's side rather than to the chat.
void BackendChatTeams::SagaItemDelivered(std::string_view receiverId, const WaitingHelpDTO& gift) {
    Run([&](RequestContext& context) {
        const std::string receiver(receiverId);
        auto helps = context.Find<WaitingHelps>(receiver);
        if (!helps) return;
        const auto removed =
            std::erase_if(helps->sagaItems, [&](const WaitingHelpDTO& help) { return help.helpId == gift.helpId; });
        // Saved under the receiver by name, since this context is not opened for that player. A
        // gift that is no longer in the list changes nothing, so a repeated delivery does no harm.
        if (removed > 0) context.SaveFor(receiver, *helps);
    });
}

std::vector<ChatNews> BackendChatTeams::NewsSince(std::string_view teamId, std::int64_t afterId) {
    // There is one answer for each room asked about, so `front` always has something to return.
    return NewsOfRooms({{std::string(teamId), afterId}}).front();
}

// Every open room's news in one turn of the backend: a turn for each room would wait behind a request each.
std::vector<std::vector<ChatNews>> BackendChatTeams::NewsOfRooms(
    const std::vector<std::pair<std::string, std::int64_t>>& rooms) {
    // Sized up front so that `news[i]` answers `rooms[i]`, with an empty list for a room where
    // nothing happened.
    std::vector<std::vector<ChatNews>> news(rooms.size());
    if (rooms.empty()) return news;
    Run([&](RequestContext& context) {
        // Comes before the reading, so that any activity it adds is part of this answer.
        guild::Advance(context);
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            const auto& [teamId, afterId] = rooms[i];
            for (const TeamActivity& activity : TeamDirectory(context.database).ActivitySince(teamId, afterId)) {
                Type type{};
                std::shared_ptr<BaseChatMessageDTO> record = Tell(context, activity, teamId, type);
                // An entry that says nothing to the chat still moves the room past it.
                news[i].push_back({activity.id, type, std::move(record)});
            }
        }
    });
    return news;
}

std::int64_t BackendChatTeams::LatestNewsId(std::string_view teamId) {
    std::int64_t latest = 0;
    Read([&](RequestContext& context) {
        // MAX gives one row even when the team has no activity, with NULL in it, so finding a row
        // does not mean that there was news.
        if (const auto row =
                context.database.QueryRow("SELECT MAX(id) FROM guild_activity WHERE team_id = ?", {teamId}))
            latest = row->at(0).AsInt64();
    });
    return latest;
}

// Nullopt tells a room that was never saved from one saved with little in it.
std::optional<json::Value> BackendChatTeams::LoadRoom(std::string_view teamId) {
    std::optional<json::Value> room;
    Read([&](RequestContext& context) {
        if (auto document = context.Find<ChatRoomDocument>(OwnerOf(teamId))) room = std::move(document->room);
    });
    return room;
}

void BackendChatTeams::SaveRoom(std::string_view teamId, const json::Value& room) {
    // Using `Write` lets a save inside `InOneWrite` share the transaction with the texts appended
    // there.
    Write([&](RequestContext& context) { context.SaveFor(OwnerOf(teamId), ChatRoomDocument{room}); });
}

std::vector<ChatText> BackendChatTeams::LoadTexts(std::string_view teamId, std::size_t keep) {
    std::vector<ChatText> texts;
    Read([&](RequestContext& context) {
        // The inner query picks the newest `keep` rows and the outer one puts them back in order
        // of arrival: with ids 5, 6, 7 and `keep` 2, it picks 7 and 6 and returns 6, 7.
        const auto rows = context.database.Query(
            "SELECT type, sent_at, data FROM (SELECT id, type, sent_at, data FROM chat_texts WHERE team_id = ? "
            "ORDER BY id DESC LIMIT ?) ORDER BY id",
            {teamId, static_cast<std::int64_t>(keep)});
        for (const SqlRow& row : rows)
            texts.push_back({static_cast<ChatMessageTypes>(row[0].AsInt()), row[1].AsInt(), row[2].AsText()});
    });
    return texts;
}

// Inserts and trims in one transaction. The trim looks up the newest row beyond the `keep` to be
// held: with ids 5 to 8 and `keep` 2, offset 2 finds 6, so 5 and 6 go while 7 and 8 stay. With no
// more than `keep` rows the lookup gives NULL, which no id compares with, and nothing is deleted.
void BackendChatTeams::AppendTexts(std::string_view teamId, const std::vector<ChatText>& texts, std::size_t keep) {
    if (texts.empty()) return;
    Write([&](RequestContext& context) {
        // Insertion order is the order of the conversation, because the growing ids are what
        // `LoadTexts` sorts by, not the timestamps.
        for (const ChatText& text : texts) {
            context.database.Execute("INSERT INTO chat_texts (team_id, type, sent_at, data) VALUES (?, ?, ?, ?)",
                                     {teamId, static_cast<int>(text.type), text.sentTimestamp, text.data});
        }
        // What falls out of the history is forgotten at once: a room's rows never grow past what it shows.
        context.database.Execute(
            "DELETE FROM chat_texts WHERE team_id = ? AND id <= (SELECT id FROM chat_texts WHERE team_id = ? "
            "ORDER BY id DESC LIMIT 1 OFFSET ?)",
            {teamId, teamId, static_cast<std::int64_t>(keep)});
    });
}

}  // namespace tandix::backend
