// Lives asked for and given between team mates, and the battle-pass gifts they claim from each other.

#include <algorithm>

#include "local/backend/features/GuildWorld.h"
#include "local/backend/frame/Router.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Database.h"

namespace tandix::backend::guild {
namespace {

constexpr int RequestCooldown = 240 * 60;  // seconds between two requests for lives
constexpr int RequestedLives = 5;
constexpr int WindowLength = DaySeconds;  // of the send and the claim limits
constexpr int MaxPerWindow = 15;

int HelpKind() {
    return static_cast<int>(LifeEarnTypes::GuildHelpRequest);
}

// A limit of so many in a window that starts with the first of them.
struct Window {
    int end = 0;
    int count = 0;

    void Fields(json::Fields& f) { f("end", end)("count", count); }

    // Starts a new window when the last one is over.
    void Renew(int now) {
        if (now < end) return;
        end = now + WindowLength;
        count = 0;
    }
    bool IsFull() const { return count >= MaxPerWindow; }
};

struct HelpLimits {
    static constexpr std::string_view DocumentName = "teamHelpLimits";

    int nextRequestAt = 0;
    Window sends;
    Window claims;

    void Fields(json::Fields& f) { f("nextRequestAt", nextRequestAt)("sends", sends)("claims", claims); }
};

ReturnCodes RequestHelp(RequestContext& context, const BaseRequestDTO&, RequestGuildHelpResponseDTO& answer) {
    Advance(context);
    const auto team = TeamOf(context, context.userId);
    if (!team) return ReturnCodes::NotJoinedGuild;
    auto limits = context.Load<HelpLimits>();
    if (Now(context) < limits.nextRequestAt) {
        answer.guildHelpNextRequestTimestamp = limits.nextRequestAt;
        answer.guildHelpRemainingRequestTimestamp = limits.nextRequestAt - Now(context);
        return ReturnCodes::AlreadyRequestHelp;
    }
    OpenHelpRequest(context, context.userId, *team, HelpKind(), RequestedLives, Now(context));
    limits.nextRequestAt = Now(context) + RequestCooldown;
    context.Save(limits);
    answer.guildHelpNextRequestTimestamp = limits.nextRequestAt;
    answer.guildHelpRemainingRequestTimestamp = RequestCooldown;
    return ReturnCodes::OK;
}

void CountWeeklyHelp(RequestContext& context, const std::string& userId) {
    const int week = Now(context) / (7 * DaySeconds);
    context.database.Execute(
        "UPDATE guild_members SET weekly_help = CASE WHEN help_week = ? THEN weekly_help + 1 ELSE 1 END, "
        "help_week = ?, score = score + 1 WHERE user_id = ?",
        {week, week, userId});
}

// The answer's window fields, whatever its code.
template <class Answer>
void Describe(const Window& window, int now, int Answer::* next, int Answer::* remaining, int Answer::* count,
              Answer& answer) {
    answer.*next = window.end;
    answer.*remaining = std::max(0, window.end - now);
    answer.*count = window.count;
}

ReturnCodes SendHelp(RequestContext& context, const SendGuildHelpRequestDTO& request,
                     SendGuildHelpResponseDTO& answer) {
    using A = SendGuildHelpResponseDTO;
    Advance(context);
    const auto team = TeamOf(context, context.userId);
    if (!team) return ReturnCodes::NotJoinedGuild;
    auto limits = context.Load<HelpLimits>();
    limits.sends.Renew(Now(context));
    const auto describe = [&] {
        Describe(limits.sends, Now(context), &A::guildSendHelpNextResetTimestamp,
                 &A::guildSendHelpRemainingResetTimestamp, &A::guildSendHelpCount, answer);
    };
    describe();
    if (limits.sends.IsFull()) return ReturnCodes::AlreadySendHelpLimitMaxed;
    if (request.requestUserId == context.userId || TeamOf(context, request.requestUserId) != team) {
        return ReturnCodes::InvalidGuildMember;
    }
    const auto open = context.database.QueryRow(
        "SELECT id, remaining FROM guild_help_requests WHERE user_id = ? AND kind = ? AND is_open = 1 AND remaining > "
        "0",
        {request.requestUserId, HelpKind()});
    if (!open) return ReturnCodes::AlreadyClaimed;  // nothing left to give
    const std::string requestId = open->at(0).AsText();
    if (context.database.QueryRow("SELECT 1 FROM guild_help_gifts WHERE request_id = ? AND sender_id = ?",
                                  {requestId, context.userId})) {
        return ReturnCodes::AlreadyClaimed;
    }
    // The count the request still waits for is the server's, whatever the sender thinks it is.
    answer.waitingHelp =
        GiveLife(context, requestId, request.requestUserId, context.userId, *team, open->at(1).AsInt() - 1);
    answer.requestUserId = request.requestUserId;
    ++limits.sends.count;
    context.Save(limits);
    CountWeeklyHelp(context, context.userId);
    describe();
    return ReturnCodes::OK;
}

ReturnCodes ClaimBattlePassHelp(RequestContext& context, const ClaimGuildBattlePassHelpRequestDTO& request,
                                ClaimGuildBattlePassHelpResponseDTO& answer) {
    using A = ClaimGuildBattlePassHelpResponseDTO;
    Advance(context);
    const auto team = TeamOf(context, context.userId);
    if (!team) return ReturnCodes::NotJoinedGuild;
    auto limits = context.Load<HelpLimits>();
    limits.claims.Renew(Now(context));
    const auto describe = [&] {
        Describe(limits.claims, Now(context), &A::guildClaimBattlePassHelpNextResetTimestamp,
                 &A::guildClaimBattlePassHelpRemainingResetTimestamp, &A::guildClaimBattlePassHelpCount, answer);
    };
    describe();
    if (limits.claims.IsFull()) return ReturnCodes::AlreadyClaimBattlePassHelpLimitMaxed;
    if (request.sendUserId == context.userId || TeamOf(context, request.sendUserId) != team) {
        return ReturnCodes::InvalidGuildMember;
    }
    ++limits.claims.count;
    context.Save(limits);
    answer.sendUserId = request.sendUserId;
    describe();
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
    router.Add(endpoints::ClaimGuildBattlePassHelp, ClaimBattlePassHelp);
}

}  // namespace tandix::backend::guild
