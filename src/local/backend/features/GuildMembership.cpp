// Finding, founding, joining and running teams. Every operation on a team checks the caller's role in it.

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "local/backend/features/GuildWorld.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/frame/Router.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Saturating.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Database.h"

namespace tandix::backend::guild {
namespace {

// Lengths are counted in bytes. Accepted names are plain ASCII, so bytes and characters agree.
// SearchGuilds holds its pattern to the same two bounds.
constexpr std::size_t MinNameLength = 3;
constexpr std::size_t MaxNameLength = 24;
constexpr std::size_t MaxDescriptionLength = 100;
// A required level is a multiple of this step, from 0 up to 100 steps, which is 5000.
constexpr int LevelStep = 50;
constexpr int BadgeCount = 80;
constexpr std::size_t SuggestionCount = 20;
constexpr std::size_t SearchResultCount = 30;
constexpr std::size_t MaxCheckedApplications = 50;
constexpr std::size_t MaxCountryCodeLength = 8;
constexpr int DecisionDelayMin = 60;  // seconds before a simulated leader answers
constexpr int DecisionDelaySpread = 240;

// What the game's forms let through: letters, digits and spaces.
bool IsPlainText(std::string_view text) {
    // The ranges are plain ASCII, so accented letters and punctuation fail whatever the locale.
    // Empty text passes, because all_of holds for an empty range; callers that need some text must
    // check the length themselves.
    return std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
    });
}

// Names are compared through name_key, the lower-cased name, so "Red Fox" and "red fox" clash. The
// team in exceptTeam is left out, which lets a team change only the case of its own name.
bool IsNameTaken(const RequestContext& context, std::string_view name, std::string_view exceptTeam) {
    return context.database
        .QueryRow("SELECT 1 FROM guild_teams WHERE name_key = ? AND id != ?", {text::ToLower(name), exceptTeam})
        .has_value();
}

// The blank test is needed because spaces are allowed: three spaces pass both the length and the
// character test. The database is asked last, only for names that passed everything else.
bool IsValidName(const RequestContext& context, std::string_view name, std::string_view exceptTeam = {}) {
    return name.size() >= MinNameLength && name.size() <= MaxNameLength && IsPlainText(name) && !text::IsBlank(name) &&
           !IsNameTaken(context, name, exceptTeam);
}

// An empty description is accepted; unlike a name, it has no lower bound and need not be unique.
bool IsValidDescription(std::string_view description) {
    return description.size() <= MaxDescriptionLength && IsPlainText(description);
}

// 0, 50 and 5000 pass; 75 and 5050 fail. The sign has its own test because -50 % 50 is 0 in C++.
// The -1 that UpdateGuild reads as part of a rename is not a valid level here.
bool IsValidLevel(int level) {
    return level >= 0 && level % LevelStep == 0 && level <= 100 * LevelStep;
}

// As the device keeps it, or "unknown" for what no country has.
std::string CountryCodeOf(std::string_view code) {
    // The cast matters: isalpha is undefined for a negative char other than EOF, which a byte
    // above 127 can be. "US" becomes "us", while "U1", an empty code or one of nine letters
    // becomes "unknown".
    const bool isCode = !code.empty() && code.size() <= MaxCountryCodeLength &&
                        std::ranges::all_of(code, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    return isCode ? text::ToLower(code) : "unknown";
}

// A player with no stored record counts as level 0, so that player gets past only a minimum level
// of 0.
int LevelOf(const RequestContext& context, std::string_view userId) {
    const auto player = context.Find<StoredPlayer>(userId);
    return player ? player->userData.currentLevel : 0;
}

// Teams the player might join: those of the player's country first, then those the player's level reaches.
std::vector<GuildInfoDTO> Suggestions(const RequestContext& context, const std::string& countryCode) {
    // The level only ranks the teams. One that asks for more than the player has may still be
    // suggested, and Admission is what refuses it later.
    const int level = LevelOf(context, context.userId);
    const std::string own = TeamOf(context, context.userId).value_or("");
    std::vector<Team> teams;
    for (const SqlRow& row : context.database.Query("SELECT t.id FROM guild_teams t WHERE t.id != ? AND "
                                                    "(SELECT COUNT(*) FROM guild_members m WHERE m.team_id = t.id) < ?",
                                                    {own, MaxMembers})) {
        // The query has already left out the player's own team and the full ones. An id that no
        // longer gives a team is skipped.
        if (auto team = FindTeam(context, row[0].AsText())) teams.push_back(std::move(*team));
    }
    // Whole days, by integer division. The day goes into the roll that breaks ties, so equal teams
    // can change places from one day to the next but not within a day because of the time.
    const int day = Now(context) / DaySeconds;
    // Each flag is true for the worse case, and false sorts first. The tuple is compared from left
    // to right: country, then reachable level, then open before closed, then the roll. For a
    // player of level 120, a home team asking for 200 still comes before a foreign team asking for
    // 0.
    const auto order = [&](const Team& team) {
        return std::tuple(team.countryCode != countryCode, team.minLevel > level, team.status == 0,
                          Roll(context, "suggest", team.id, day));
    };
    // The key is worked out anew for every comparison, so Roll has to give the same value for the
    // same team throughout the sort; otherwise the order would not be the consistent one std::sort
    // requires.
    std::ranges::sort(teams, [&](const Team& a, const Team& b) { return order(a) < order(b); });
    // The cut comes after the sort, so the best matches stay, and before Describe, so at most
    // twenty teams are described.
    if (teams.size() > SuggestionCount) teams.resize(SuggestionCount);
    std::vector<GuildInfoDTO> answer;
    for (const Team& team : teams) answer.push_back(Describe(context, team));
    return answer;
}

ReturnCodes GetSuggestedGuilds(RequestContext& context, const GetSuggestedGuildsRequestDTO& request,
                               GetGuildsResponseDTO& answer) {
    // Each route handler here calls Advance before it reads or checks anything, so its checks and
    // its answer rest on the state Advance leaves.
    Advance(context);
    // Lower-cased because CountryCodeOf stores the codes that way; "US" would otherwise never
    // equal a stored "us".
    answer.guilds = Suggestions(context, text::ToLower(request.countryCode));
    return ReturnCodes::OK;
}

ReturnCodes SearchGuilds(RequestContext& context, const SearchAppropriateGuildsRequestDTO& request,
                         GetGuildsResponseDTO& answer) {
    Advance(context);
    const std::string& pattern = request.searchGuildPattern;
    // Tested before the length, so an empty or all-space pattern gets its own code, while "ab" is
    // reported as invalid.
    if (text::IsBlank(pattern)) return ReturnCodes::MissingSearchPattern;
    if (pattern.size() < MinNameLength || pattern.size() > MaxNameLength || !IsPlainText(pattern)) {
        return ReturnCodes::InvalidSearchPattern;
    }
    // The pattern holds neither '%' nor '_', so it matches only itself.
    for (const SqlRow& row : context.database.Query(
             "SELECT id FROM guild_teams WHERE name_key LIKE '%' || ? || '%' ORDER BY name_key LIMIT ?",
             {text::ToLower(pattern), static_cast<int>(SearchResultCount)})) {
        // Matches come in name order, up to thirty, and unlike the suggestions they may include
        // full teams and the player's own. The pattern is matched against name_key, so "fox" finds
        // "Red Fox".
        if (const auto team = FindTeam(context, row[0].AsText())) answer.guilds.push_back(Describe(context, *team));
    }
    return ReturnCodes::OK;
}

ReturnCodes GetGuild(RequestContext& context, const GetGuildRequestDTO& request, GuildInfoDTO& answer) {
    Advance(context);
    const auto team = FindTeam(context, request.guildId);
    if (!team) return ReturnCodes::MissingGuild;
    answer = Describe(context, *team);
    return ReturnCodes::OK;
}

ReturnCodes CreateGuild(RequestContext& context, const CreateGuildRequestDTO& request, GuildInfoDTO& answer) {
    Advance(context);
    // All checks come before the first insert, so a refused request leaves no half-made team
    // behind. The caller's membership is tested first, so someone already in a team hears that
    // whatever else is wrong with the form.
    if (TeamOf(context, context.userId)) return ReturnCodes::AlreadyJoinedGuild;
    if (!IsValidName(context, request.guildName)) return ReturnCodes::InvalidGuildName;
    if (!IsValidDescription(request.guildDescription)) return ReturnCodes::InvalidGuildDescription;
    if (!IsValidLevel(request.minLevelRequirement)) return ReturnCodes::InvalidGuildLevelRequirement;
    if (request.status != 0 && request.status != 1) return ReturnCodes::InvalidGuildStatus;
    if (request.badgeId < 1 || request.badgeId > BadgeCount) return ReturnCodes::InvalidFields;

    // The id is "team-" and the first 16 hex digits of a hash over the founder's id and the time,
    // so the same founder gets another id at another second.
    const Team team{.id = "team-" + crypto::Sha256Hex(fmt::format("{}/{}", context.userId, Now(context))).substr(0, 16),
                    .name = request.guildName,
                    .description = request.guildDescription,
                    .countryCode = CountryCodeOf(request.countryCode),
                    .leaderId = context.userId,
                    .badgeId = request.badgeId,
                    .status = request.status,
                    .minLevel = request.minLevelRequirement,
                    .createdAt = Now(context)};
    // There is no column list, so the values must follow the table's column order, and a column
    // added to guild_teams needs a value here too. The lower-cased name goes in beside the shown
    // one for IsNameTaken and SearchGuilds.
    context.database.Execute("INSERT INTO guild_teams VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, 1)",
                             {team.id, team.name, text::ToLower(team.name), team.description, team.countryCode,
                              team.badgeId, team.status, team.minLevel, team.leaderId, team.createdAt});
    // The founder's row is written directly, where later members come in through AddMember. It is
    // positional as well and must change along with the table.
    context.database.Execute("INSERT INTO guild_members VALUES (?, ?, ?, 0, 0, 0)",
                             {context.userId, team.id, Now(context)});
    // The founder now has a team, so applications to any other team are withdrawn. Left in place,
    // they would fill places among the pending ones until someone decided them.
    context.database.Execute("DELETE FROM guild_applications WHERE user_id = ?", {context.userId});
    Record(context, team.id, "join", context.userId);
    answer = Describe(context, team);
    return ReturnCodes::OK;
}

// What keeps the caller out of a team, whether by joining or by applying.
ReturnCodes Admission(const RequestContext& context, const Team& team) {
    // TeamOf gives an optional, and an empty one equals no id, so a player without a team gets
    // past this line. So does a member of another team; ApplyGuild refuses that case itself,
    // JoinGuild does not.
    if (TeamOf(context, context.userId) == team.id) return ReturnCodes::AlreadyJoinedGuild;
    const Verdict verdict = VerdictOn(context, team.id, context.userId);
    // A kick bars the player from both open and closed teams. A denied application counts only
    // while the team is closed: once its status is 1, the same player may join directly.
    if (verdict == Verdict::Kicked) return ReturnCodes::AlreadyKickedFromGuild;
    if (verdict == Verdict::Denied && team.status == 0) return ReturnCodes::AlreadyDeniedApplyGuild;
    if (MemberCount(context, team.id) >= MaxMembers) return ReturnCodes::AlreadyFullGuild;
    // Room is tested before level, so a player too low for a full team is told that it is full.
    if (LevelOf(context, context.userId) < team.minLevel) return ReturnCodes::InvalidGuildLevelRequirement;
    return ReturnCodes::OK;
}

ReturnCodes JoinGuild(RequestContext& context, const JoinGuildRequestDTO& request, GuildInfoDTO& answer) {
    Advance(context);
    const auto team = FindTeam(context, request.guildId);
    if (!team) return ReturnCodes::MissingGuild;
    // Admission runs before the status test, so a kicked player learns of the kick even when the
    // team is closed.
    if (const ReturnCodes refusal = Admission(context, *team); refusal != ReturnCodes::OK) return refusal;
    if (team->status == 0) return ReturnCodes::InvalidGuildStatus;  // a closed team takes applications
    // The caller may still belong to another team here, since Admission refuses only a member of
    // this one.
    AddMember(context, *team, context.userId);
    answer = Describe(context, *team);
    return ReturnCodes::OK;
}

ReturnCodes LeaveGuild(RequestContext& context, const LeaveGuildRequestDTO& request, GetGuildsResponseDTO& answer) {
    Advance(context);
    // The id sent must be the team the player is in now. A repeated or late request naming a
    // former team is refused and does not take the player out of the present one.
    if (request.guildId.empty() || TeamOf(context, context.userId) != request.guildId) {
        return ReturnCodes::NotJoinedGuild;
    }
    // Recorded first, while the player is still a member; KickMember keeps the same order.
    Record(context, request.guildId, "leave", context.userId);
    RemoveMember(context, request.guildId, context.userId);
    answer.guilds = Suggestions(context, text::ToLower(request.countryCode));
    return ReturnCodes::OK;
}

// The team, when the caller holds one of the roles in it.
ReturnCodes Authorize(const RequestContext& context, const std::string& teamId, std::initializer_list<TeamRole> roles,
                      std::optional<Team>& team) {
    // The team is handed out even when the caller is then refused, and it is empty when the id is
    // unknown. Callers may use it only after OK.
    team = FindTeam(context, teamId);
    if (!team) return ReturnCodes::MissingGuild;
    if (TeamOf(context, context.userId) != teamId) return ReturnCodes::NotJoinedGuild;
    const TeamRole role = RoleIn(*team, context.userId);
    // The role is looked up in the list the caller passes. With Leader and CoLeader allowed, a
    // plain member gets InvalidAuthorization; someone outside the team was already answered above.
    return std::ranges::find(roles, role) != roles.end() ? ReturnCodes::OK : ReturnCodes::InvalidAuthorization;
}

ReturnCodes UpdateGuild(RequestContext& context, const UpdateGuildRequestDTO& request, BaseResponseDTO&) {
    Advance(context);
    std::optional<Team> team;
    if (const auto code = Authorize(context, request.guildId, {TeamRole::Leader, TeamRole::CoLeader}, team);
        code != ReturnCodes::OK) {
        return code;
    }
    // An unchanged name skips the checks, so other settings can be saved without judging it again.
    // Passing the team's id keeps its own row from counting as taken when only the case changes.
    if (request.guildName != team->name && !IsValidName(context, request.guildName, team->id)) {
        return ReturnCodes::InvalidGuildName;
    }
    // A rename: the other settings stay as they are.
    const bool isRenameOnly = request.minLevelRequirement == -1 && request.status == -1;
    // Both fields must be -1 for a rename. If only one is, the checks below refuse it, as -1 is
    // neither a valid level nor a valid status. A return from here leaves the database untouched,
    // since only the loaded copy has changed.
    if (!isRenameOnly) {
        if (!IsValidDescription(request.guildDescription)) return ReturnCodes::InvalidGuildDescription;
        if (!IsValidLevel(request.minLevelRequirement)) return ReturnCodes::InvalidGuildLevelRequirement;
        if (request.status != 0 && request.status != 1) return ReturnCodes::InvalidGuildStatus;
        team->description = request.guildDescription;
        team->minLevel = request.minLevelRequirement;
        team->status = request.status;
    }
    // One statement serves both cases: for a rename, the loaded description, level and status are
    // written back as they were. name_key must change together with name, or searches and the
    // uniqueness check would go on using the old one.
    context.database.Execute(
        "UPDATE guild_teams SET name = ?, name_key = ?, description = ?, min_level = ?, status = ? WHERE id = ?",
        {request.guildName, text::ToLower(request.guildName), team->description, team->minLevel, team->status,
         team->id});
    Record(context, team->id, "update", context.userId);
    return ReturnCodes::OK;
}

// False for an empty id, and for a player who is in no team or in another one.
bool IsMemberOf(const RequestContext& context, const std::string& userId, const std::string& teamId) {
    return !userId.empty() && TeamOf(context, userId) == teamId;
}

ReturnCodes PromoteMember(RequestContext& context, const PromoteGuildMemberRequestDTO& request, BaseResponseDTO&) {
    Advance(context);
    std::optional<Team> team;
    if (const auto code = Authorize(context, request.guildId, {TeamRole::Leader}, team); code != ReturnCodes::OK) {
        return code;
    }
    // The leader is refused as a target, since that would give one player both roles. Promoting
    // the present co-leader passes and stores the same id again.
    if (!IsMemberOf(context, request.promoteUserId, team->id) || request.promoteUserId == team->leaderId) {
        return ReturnCodes::InvalidGuildMember;
    }
    // There is one co-leader: the promoted member takes the role from whoever held it.
    context.database.Execute("UPDATE guild_teams SET co_leader_id = ? WHERE id = ?", {request.promoteUserId, team->id});
    Record(context, team->id, "promote", context.userId, request.promoteUserId);
    return ReturnCodes::OK;
}

ReturnCodes DemoteMember(RequestContext& context, const DemoteGuildMemberRequestDTO& request, BaseResponseDTO&) {
    Advance(context);
    std::optional<Team> team;
    if (const auto code = Authorize(context, request.guildId, {TeamRole::Leader}, team); code != ReturnCodes::OK) {
        return code;
    }
    // The empty id needs its own test: after a demotion the stored co-leader is an empty string,
    // which an empty request would match.
    if (request.demoteUserId.empty() || request.demoteUserId != team->coLeaderId)
        return ReturnCodes::InvalidGuildMember;
    context.database.Execute("UPDATE guild_teams SET co_leader_id = '' WHERE id = ?", {team->id});
    Record(context, team->id, "demote", context.userId, request.demoteUserId);
    return ReturnCodes::OK;
}

ReturnCodes KickMember(RequestContext& context, const KickGuildMemberRequestDTO& request, BaseResponseDTO&) {
    Advance(context);
    std::optional<Team> team;
    if (const auto code = Authorize(context, request.guildId, {TeamRole::Leader, TeamRole::CoLeader}, team);
        code != ReturnCodes::OK) {
        return code;
    }
    const std::string& target = request.kickUserId;
    // Nobody can kick themselves; leaving goes through LeaveGuild. As the target is never the
    // caller, the leader cannot be kicked at all: the co-leader is stopped by the role test below.
    if (!IsMemberOf(context, target, team->id) || target == context.userId) return ReturnCodes::InvalidGuildMember;
    // A co-leader may put out plain members only.
    if (RoleIn(*team, target) != TeamRole::Member && RoleIn(*team, context.userId) != TeamRole::Leader) {
        return ReturnCodes::InvalidAuthorization;
    }
    Record(context, team->id, "kick", context.userId, target);
    RemoveMember(context, team->id, target);
    // Admission reads this verdict, so the player can neither rejoin nor apply while it stands.
    // LeaveGuild sets none, so a member who left by choice may return.
    SetVerdict(context, team->id, target, Verdict::Kicked);
    return ReturnCodes::OK;
}

ReturnCodes ApplyGuild(RequestContext& context, const ApplyGuildRequestDTO& request, ApplyGuildResponseDTO& answer) {
    Advance(context);
    const auto team = FindTeam(context, request.guildId);
    if (!team) return ReturnCodes::MissingGuild;
    // Set before the checks, so that a refusal also names the team it is about.
    answer.guildId = team->id;
    if (const ReturnCodes refusal = Admission(context, *team); refusal != ReturnCodes::OK) return refusal;
    if (TeamOf(context, context.userId)) return ReturnCodes::AlreadyJoinedGuild;  // teams are changed by joining
    // The counterpart of the test in JoinGuild: an open team is joined directly and takes no
    // applications.
    if (team->status != 0) return ReturnCodes::InvalidGuildStatus;
    // One application per player and team. Applications to several teams may wait side by side.
    if (context.database.QueryRow("SELECT 1 FROM guild_applications WHERE team_id = ? AND user_id = ?",
                                  {team->id, context.userId})) {
        return ReturnCodes::AlreadyAppliedToGuild;
    }
    // COUNT gives a row even when nothing matches, so the result below holds a value, 0 for a team
    // without applications.
    const auto pending =
        context.database.QueryRow("SELECT COUNT(*) FROM guild_applications WHERE team_id = ?", {team->id});
    // A full queue is answered with the same code as a full team.
    if (pending->front().AsInt() >= MaxPendingApplications) return ReturnCodes::AlreadyFullGuild;
    // A roll of 100 sets the decision 160 seconds from now. The roll is keyed by team, player and
    // time, so applications to different teams are rolled separately.
    const int delay =
        DecisionDelayMin + RollBelow(context, "decide", team->id + context.userId, Now(context), DecisionDelaySpread);
    context.database.Execute("INSERT INTO guild_applications VALUES (?, ?, ?, ?)",
                             {team->id, context.userId, Now(context), SaturatingAdd(Now(context), delay)});
    Record(context, team->id, "apply", context.userId);
    return ReturnCodes::OK;
}

ReturnCodes CheckAppliedGuilds(RequestContext& context, const CheckAppliedGuildsRequestDTO& request,
                               CheckAppliedGuildsResponseDTO& answer) {
    Advance(context);
    const auto team = TeamOf(context, context.userId);
    // Says that one of the listed applications has led to membership. A player who is in a team
    // not on the list goes on to the ordinary check. This comes before the size limit, so even an
    // overlong list gets this answer.
    if (team && std::ranges::find(request.appliedGuilds, *team) != request.appliedGuilds.end()) {
        answer.guildId = *team;
        return ReturnCodes::AlreadyJoinedGuild;
    }
    // A device applies to a handful of teams; a longer list would only keep the server's one thread busy.
    if (request.appliedGuilds.size() > MaxCheckedApplications) return ReturnCodes::InvalidFields;
    for (const std::string& id : request.appliedGuilds) {
        if (context.database.QueryRow("SELECT 1 FROM guild_applications WHERE team_id = ? AND user_id = ?",
                                      {id, context.userId})) {
            // Only applications still waiting are sent back, in the order asked. An id absent from
            // the answer is no longer pending.
            answer.appliedGuilds.push_back(id);
        }
    }
    return ReturnCodes::OK;
}

// The application, when the caller may decide it.
ReturnCodes Application(const RequestContext& context, const std::string& teamId, const std::string& applicantId,
                        std::optional<Team>& team) {
    if (const auto code = Authorize(context, teamId, {TeamRole::Leader, TeamRole::CoLeader}, team);
        code != ReturnCodes::OK) {
        return code;
    }
    // Tested before the pending row, so a decision on someone who is already in the team gets this
    // code, not the one for an unknown applicant. Both accepting and rejecting go through here.
    if (IsMemberOf(context, applicantId, teamId)) return ReturnCodes::AlreadyAcceptedApplyGuild;
    const bool isPending =
        context.database
            .QueryRow("SELECT 1 FROM guild_applications WHERE team_id = ? AND user_id = ?", {teamId, applicantId})
            .has_value();
    return isPending ? ReturnCodes::OK : ReturnCodes::InvalidGuildMember;
}

ReturnCodes AcceptApplication(RequestContext& context, const AcceptApplyGuildRequestDTO& request,
                              AcceptApplyGuildResponseDTO& answer) {
    Advance(context);
    // Copied from the request before any check, so refusals carry it too.
    answer.guildId = request.guildId;
    std::optional<Team> team;
    if (const auto code = Application(context, request.guildId, request.applyUserId, team); code != ReturnCodes::OK) {
        return code;
    }
    // Application has ruled out this team, so the applicant has joined another one meanwhile. The
    // application can no longer be accepted, so it is removed before the refusal.
    if (TeamOf(context, request.applyUserId)) {
        context.database.Execute("DELETE FROM guild_applications WHERE team_id = ? AND user_id = ?",
                                 {team->id, request.applyUserId});
        return ReturnCodes::AlreadyJoinedGuild;
    }
    // The application stays when there is no room, so it can be accepted once a place is free.
    if (MemberCount(context, team->id) >= MaxMembers) return ReturnCodes::AlreadyFullGuild;
    AddMember(context, *team, request.applyUserId);
    Record(context, team->id, "accept", context.userId, request.applyUserId);
    return ReturnCodes::OK;
}

ReturnCodes RejectApplication(RequestContext& context, const RejectApplyGuildRequestDTO& request,
                              RejectApplyGuildResponseDTO& answer) {
    Advance(context);
    answer.guildId = request.guildId;
    std::optional<Team> team;
    if (const auto code = Application(context, request.guildId, request.applyUserId, team); code != ReturnCodes::OK) {
        return code;
    }
    // Deleting the row takes the application out of what CheckAppliedGuilds returns and frees a
    // place in the queue.
    context.database.Execute("DELETE FROM guild_applications WHERE team_id = ? AND user_id = ?",
                             {team->id, request.applyUserId});
    // Without the verdict the player could apply again at once; with it, Admission refuses for as
    // long as the team stays closed.
    SetVerdict(context, team->id, request.applyUserId, Verdict::Denied);
    Record(context, team->id, "reject", context.userId, request.applyUserId);
    return ReturnCodes::OK;
}

}  // namespace

// The handlers have internal linkage, so this function is how the rest of the program reaches
// them. A new handler must be added here to be served.
void AddMembershipRoutes(Router& router) {
    router.Add(endpoints::GetSuggestedGuilds, GetSuggestedGuilds);
    router.Add(endpoints::SearchAppropriateGuilds, SearchGuilds);
    router.Add(endpoints::GetGuild, GetGuild);
    router.Add(endpoints::CreateGuild, CreateGuild);
    router.Add(endpoints::JoinGuild, JoinGuild);
    router.Add(endpoints::LeaveGuild, LeaveGuild);
    router.Add(endpoints::UpdateGuild, UpdateGuild);
    router.Add(endpoints::PromoteGuildMember, PromoteMember);
    router.Add(endpoints::DemoteGuildMember, DemoteMember);
    router.Add(endpoints::KickGuildMember, KickMember);
    router.Add(endpoints::ApplyGuild, ApplyGuild);
    router.Add(endpoints::CheckAppliedGuildsResults, CheckAppliedGuilds);
    router.Add(endpoints::AcceptApplyGuild, AcceptApplication);
    router.Add(endpoints::RejectApplyGuild, RejectApplication);
}

}  // namespace tandix::backend::guild
