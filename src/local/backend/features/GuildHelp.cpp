// Lives asked for and given between team mates, and the battle-pass gifts they claim from each other.

#include <algorithm>

#include "local/backend/features/BattlePass.h"
#include "local/backend/features/GuildWorld.h"
#include "local/backend/frame/Router.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Database.h"

namespace tandix::backend::guild {
namespace {

constexpr int RequestCooldown = 240 * 60;  // seconds between two requests for lives
constexpr int RequestedLives = 5;
constexpr int PremiumRequestedLives = 8;  // while the player's premium pass runs
constexpr int WindowLength = DaySeconds;  // of the send and the claim limits
constexpr int MaxPerWindow = 15;

// A limit of so many in a window that starts with the first of them. The times are the server's, in 64 bits.
struct Window {
    std::int64_t end = 0;
    int count = 0;

    void Fields(json::Fields& f) { f("end", end)("count", count); }

    // Starts a new window when the last one is over.
    void Renew(std::int64_t now) {
        if (now < end) return;
        end = now + WindowLength;
        count = 0;
    }
    bool IsFull() const { return count >= MaxPerWindow; }
};

// A battle-pass gift this player took: one per offerer and pass.
struct ClaimedGift {
    std::string senderId;
    int passEnd = 0;

    void Fields(json::Fields& f) { f("senderId", senderId)("passEnd", passEnd); }
};

struct HelpLimits {
    static constexpr std::string_view DocumentName = "teamHelpLimits";

    std::int64_t nextRequestAt = 0;
    Window sends;
    Window claims;
    std::int64_t nextSagaRequestAt = 0;
    Window sagaSends;
    std::vector<ClaimedGift> claimedGifts;  // of passes still running

    void Fields(json::Fields& f) {
        f("nextRequestAt", nextRequestAt)("sends", sends)("claims", claims);
        f("nextSagaRequestAt", nextSagaRequestAt)("sagaSends", sagaSends)("claimedGifts", claimedGifts);
    }
};

// Opens a request of that kind once its cooldown is over; answers when the next one may be made.
ReturnCodes OpenRequest(RequestContext& context, HelpKind kind, int& nextAt, int& remaining) {
    Advance(context);
    const auto team = TeamOf(context, context.userId);
    if (!team) return ReturnCodes::NotJoinedGuild;
    auto limits = context.Load<HelpLimits>();
    std::int64_t& next = kind == HelpKind::Lives ? limits.nextRequestAt : limits.nextSagaRequestAt;
    if (context.now < next) {
        nextAt = Saturate(next);
        remaining = Saturate(next - context.now);
        return ReturnCodes::AlreadyRequestHelp;
    }
    const bool isPremium = battle_pass::PremiumEndOf(context, context.userId) > 0;
    OpenHelpRequest(context, context.userId, *team, kind, isPremium ? PremiumRequestedLives : RequestedLives,
                    Now(context));
    next = context.now + RequestCooldown;
    context.Save(limits);
    nextAt = Saturate(next);
    remaining = RequestCooldown;
    return ReturnCodes::OK;
}

ReturnCodes RequestHelp(RequestContext& context, const BaseRequestDTO&, RequestGuildHelpResponseDTO& answer) {
    return OpenRequest(context, HelpKind::Lives, answer.guildHelpNextRequestTimestamp,
                       answer.guildHelpRemainingRequestTimestamp);
}

ReturnCodes RequestSagaHelp(RequestContext& context, const BaseRequestDTO&, RequestGuildSagaHelpResponseDTO& answer) {
    return OpenRequest(context, HelpKind::SagaItems, answer.guildSagaHelpNextRequestTimestamp,
                       answer.guildSagaHelpRemainingRequestTimestamp);
}

void CountWeeklyHelp(RequestContext& context, const std::string& userId) {
    const int week = Now(context) / (7 * DaySeconds);
    context.database.Execute(
        "UPDATE guild_members SET weekly_help = CASE WHEN help_week = ? THEN weekly_help + 1 ELSE 1 END, "
        "help_week = ?, score = score + 1 WHERE user_id = ?",
        {week, week, userId});
}

// The window fields of an answer, which every code carries.
struct WindowFields {
    int& next;
    int& remaining;
    int& count;

    void Fill(const Window& window, std::int64_t now) const {
        next = Saturate(window.end);
        remaining = Saturate(std::max<std::int64_t>(0, window.end - now));
        count = window.count;
    }
};

// What a send answers, whether lives or saga-map items go.
struct Sent {
    WindowFields window;
    std::string& requestUserId;
    WaitingHelpDTO& waitingHelp;
};

// Whether this sender gave to the requester's latest request of that kind, open or not.
bool HasGiven(RequestContext& context, HelpKind kind, const std::string& requestUserId) {
    const auto latest = context.database.QueryRow(
        "SELECT id FROM guild_help_requests WHERE user_id = ? AND kind = ? ORDER BY asked_at DESC LIMIT 1",
        {requestUserId, static_cast<int>(kind)});
    return latest && context.database.QueryRow("SELECT 1 FROM guild_help_gifts WHERE request_id = ? AND sender_id = ?",
                                               {latest->at(0).AsText(), context.userId});
}

ReturnCodes Send(RequestContext& context, HelpKind kind, const std::string& requestUserId, const Sent& answer) {
    Advance(context);
    auto limits = context.Load<HelpLimits>();
    Window& window = kind == HelpKind::Lives ? limits.sends : limits.sagaSends;
    window.Renew(context.now);
    answer.window.Fill(window, context.now);
    // "Already given" comes before every other answer: a send made again after its answer was lost learns from it
    // that the first one was taken, whatever has changed since.
    if (HasGiven(context, kind, requestUserId)) return ReturnCodes::AlreadyClaimed;
    const auto team = TeamOf(context, context.userId);
    if (!team) return ReturnCodes::NotJoinedGuild;
    if (window.IsFull()) return ReturnCodes::AlreadySendHelpLimitMaxed;
    if (requestUserId == context.userId || TeamOf(context, requestUserId) != team) {
        return ReturnCodes::InvalidGuildMember;
    }
    const auto open = context.database.QueryRow(
        "SELECT id, remaining FROM guild_help_requests WHERE user_id = ? AND kind = ? AND is_open = 1 AND remaining > "
        "0",
        {requestUserId, static_cast<int>(kind)});
    if (!open) return ReturnCodes::EmptyList;  // nothing left to give
    const std::string requestId = open->at(0).AsText();
    // The count the request still waits for is the server's, whatever the sender thinks it is.
    answer.waitingHelp = Give(context, kind, requestId, requestUserId, context.userId, *team, open->at(1).AsInt() - 1);
    answer.requestUserId = requestUserId;
    ++window.count;
    context.Save(limits);
    if (kind == HelpKind::Lives) CountWeeklyHelp(context, context.userId);
    answer.window.Fill(window, context.now);
    return ReturnCodes::OK;
}

ReturnCodes SendHelp(RequestContext& context, const SendGuildHelpRequestDTO& request,
                     SendGuildHelpResponseDTO& answer) {
    return Send(context, HelpKind::Lives, request.requestUserId,
                {{answer.guildSendHelpNextResetTimestamp, answer.guildSendHelpRemainingResetTimestamp,
                  answer.guildSendHelpCount},
                 answer.requestUserId,
                 answer.waitingHelp});
}

ReturnCodes SendSagaHelp(RequestContext& context, const SendGuildHelpRequestDTO& request,
                         SendGuildSagaHelpResponseDTO& answer) {
    return Send(context, HelpKind::SagaItems, request.requestUserId,
                {{answer.guildSendSagaHelpNextResetTimestamp, answer.guildSendSagaHelpRemainingResetTimestamp,
                  answer.guildSendSagaHelpCount},
                 answer.requestUserId,
                 answer.waitingHelp});
}

ReturnCodes ClaimBattlePassHelp(RequestContext& context, const ClaimGuildBattlePassHelpRequestDTO& request,
                                ClaimGuildBattlePassHelpResponseDTO& answer) {
    Advance(context);
    const auto team = TeamOf(context, context.userId);
    if (!team) return ReturnCodes::NotJoinedGuild;
    auto limits = context.Load<HelpLimits>();
    limits.claims.Renew(context.now);
    const WindowFields fields{answer.guildClaimBattlePassHelpNextResetTimestamp,
                              answer.guildClaimBattlePassHelpRemainingResetTimestamp,
                              answer.guildClaimBattlePassHelpCount};
    fields.Fill(limits.claims, context.now);
    if (limits.claims.IsFull()) return ReturnCodes::AlreadyClaimBattlePassHelpLimitMaxed;
    if (request.sendUserId == context.userId || TeamOf(context, request.sendUserId) != team) {
        return ReturnCodes::InvalidGuildMember;
    }
    // Only a member whose premium pass is running has a gift to give, whatever the claimer's chat showed.
    const int passEnd = DescribeMember(context, request.sendUserId, *team).battlePassEndTimestamp;
    if (passEnd <= Now(context)) return ReturnCodes::InvalidGuildMember;
    std::erase_if(limits.claimedGifts, [&](const ClaimedGift& gift) { return gift.passEnd <= Now(context); });
    const ClaimedGift gift{request.sendUserId, passEnd};
    if (std::ranges::any_of(limits.claimedGifts, [&](const ClaimedGift& taken) {
            return taken.senderId == gift.senderId && taken.passEnd == gift.passEnd;
        })) {
        return ReturnCodes::AlreadyClaimed;
    }
    limits.claimedGifts.push_back(gift);
    ++limits.claims.count;
    context.Save(limits);
    answer.sendUserId = request.sendUserId;
    fields.Fill(limits.claims, context.now);
    return ReturnCodes::OK;
}

}  // namespace

void EchoHelpLimits(const RequestContext& context, int& nextRequestAt, int& sendWindowEnd, int& sendCount) {
    const auto limits = context.Load<HelpLimits>();
    nextRequestAt = limits.nextRequestAt;
    sendWindowEnd = limits.sends.end;
    sendCount = limits.sends.count;
}

void AddHelpRoutes(Router& router) {
    router.Add(endpoints::RequestGuildHelp, RequestHelp);
    router.Add(endpoints::SendGuildHelp, SendHelp);
    router.Add(endpoints::RequestGuildSagaHelp, RequestSagaHelp);
    router.Add(endpoints::SendGuildSagaMapHelp, SendSagaHelp);
    router.Add(endpoints::ClaimGuildBattlePassHelp, ClaimBattlePassHelp);
}

}  // namespace tandix::backend::guild
