// The teams' two timed events, which take turns: the star chest that a team fills together, and the tournament in
// which up to ten teams race for stars. Both run for everybody at once; a team enters a tournament when one of its
// players first asks about it.

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "local/backend/features/GuildWorld.h"
#include "local/backend/features/RankingWorld.h"
#include "local/backend/features/StarAllowance.h"
#include "local/backend/frame/Router.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Database.h"
#include "player/network/wire/GuildEventRecords.h"
#include "player/network/wire/RankingRecords.h"

namespace tandix::backend::guild {
namespace {

// Runs a clock-driven rotation of team events and works out standings, groups and claims from the
// database on request. Time alone picks the event: CurrentEvent cuts the clock into three-day
// slots, even ones a chest and odd ones a tournament. Stars that a player reports pass through
// Reported, TakeStars and AddStars into guild_event_stars, and Standings reads them back for the
// chest, the ranking and the answers. A team must have a tournament entry before reported stars
// count for it, and GroupOf writes that entry. Claims of both kinds go into guild_claims by event
// and player.
constexpr int EventLength = 3 * DaySeconds;
// Tournaments end six days apart, so several can be open to claims at once: up to three while a
// chest runs (ended 0 to 3, 6 to 9 and 12 to 15 days ago), and two ended ones while the next
// tournament runs.
constexpr int ClaimableFor = 15 * DaySeconds;  // after a tournament's end
// About a day of an average member's play (see SimulatedStars), so that a team fills its chest in a day or two and a
// won level, which brings up to some 2,700 stars, counts without filling it.
constexpr int ChestStarsPerMember = 15'000;
constexpr int TeamsPerGroup = 10;
// With 7 of the 10 places filled at the start, the team that opens a group is the eighth and two
// more can follow. It must stay below TeamsPerGroup, or the opening team would not fit.
constexpr int SimulatedTeamsPerGroup = 7;  // the rest is kept for teams of real players
constexpr int MaxReportedStars = 100'000;  // in one report
// The prizes of ranks 1 to 10, each shared out as prize / 50 to every member.
constexpr std::array<int, TeamsPerGroup> Prizes = {5000, 4000, 3000, 2500, 2000, 1500, 1000, 750, 500, 250};

// Its times are the server's own, in 64 bits; the wire's 32-bit timestamps saturate them.
struct Event {
    GuildEventTypes type = GuildEventTypes::None;
    std::string id;
    std::int64_t start = 0;
    // Exclusive: at this very second the next event is already the current one.
    std::int64_t end = 0;
};

// Everything about an event follows from its index, so no table of events is kept. Index 7 is odd
// and gives "tournament-000007", running from day 21 to day 24 of the clock. The padding to six
// digits makes ids of one kind sort as text in order of time, which EntriesOf relies on.
Event EventOf(std::int64_t index) {
    const bool isChest = index % 2 == 0;
    return {.type = isChest ? GuildEventTypes::GuildStarChest : GuildEventTypes::GuildTournament,
            .id = fmt::format("{}-{:06}", isChest ? "chest" : "tournament", index),
            .start = index * EventLength,
            .end = (index + 1) * EventLength};
}

Event CurrentEvent(const RequestContext& context) {
    return EventOf(context.now / EventLength);
}

// Turns a stored id back into its event by reading the number after the last dash and building the
// event anew. The comparison at the end rejects whatever does not rebuild exactly:
// "tournament-000002" gives index 2, which is a chest, and "chest-2" lacks the padding. Text that
// is not a number reads as 0 and fails the same way.
std::optional<Event> EventNamed(std::string_view id) {
    const std::size_t dash = id.rfind('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const Event event = EventOf(std::atoll(std::string(id.substr(dash + 1)).c_str()));
    return event.id == id ? std::optional(event) : std::nullopt;
}

// Simulated members have no stored stars; theirs are computed from the time they have spent in the
// event. Real players have a row per event and team, so stars brought to one team stay with it
// when the player moves to another.
int StarsOf(const RequestContext& context, const Event& event, const std::string& teamId, const std::string& userId) {
    if (IsSimulated(userId)) {
        const auto joined =
            context.database.QueryRow("SELECT joined_at FROM guild_members WHERE user_id = ?", {userId});
        // A simulated member who joined midway counts from the joining time, not from the event's
        // start. Without a membership row the whole event counts.
        const std::int64_t from = std::max(event.start, joined ? joined->front().AsInt64() : event.start);
        return SimulatedStars(context, userId, Saturate(from), Saturate(std::min(context.now, event.end)));
    }
    const auto row = context.database.QueryRow(
        "SELECT stars FROM guild_event_stars WHERE event_id = ? AND team_id = ? AND user_id = ?",
        {event.id, teamId, userId});
    return row ? row->front().AsInt() : 0;
}

// What held stars count for: one event, in one team.
std::string TargetOf(const Event& event, const std::string& teamId) {
    // Every call of TakeStars here builds its target with this function. Changing the format while
    // an event runs would separate stars already held from the event they were meant for.
    return event.id + "/" + teamId;
}

// Adds to the row of the requesting player, whoever else is in the team. The upsert needs a unique
// key over event, team and user, and the cap of 2,000,000,000 keeps the sum within the 32-bit int
// that StarsOf reads.
void AddStars(RequestContext& context, const Event& event, const std::string& teamId, int stars) {
    if (stars <= 0) return;
    context.database.Execute(
        "INSERT INTO guild_event_stars VALUES (?, ?, ?, ?) ON CONFLICT (event_id, team_id, user_id) "
        "DO UPDATE SET stars = MIN(stars + excluded.stars, 2000000000)",
        {event.id, teamId, context.userId, stars});
}

struct Standing {
    std::string userId;
    int stars = 0;
};

// Covers the present members, so stars of somebody who has left drop out of the team's total
// although their row remains. The sort is stable: members with equal stars keep the order in which
// MemberIds gave them.
std::vector<Standing> Standings(const RequestContext& context, const Event& event, const std::string& teamId) {
    std::vector<Standing> standings;
    for (const std::string& id : MemberIds(context, teamId))
        standings.push_back({id, StarsOf(context, event, teamId, id)});
    std::ranges::stable_sort(standings, std::greater{}, &Standing::stars);
    return standings;
}

int TotalOf(const std::vector<Standing>& standings) {
    int total = 0;
    // Saturating, because several members near the cap of 2,000,000,000 would overflow an int.
    for (const Standing& standing : standings) total = SaturatingAdd(total, standing.stars);
    return total;
}

// --- Star chest ---

int RequiredStars(RequestContext& context, const Event& event, const std::string& teamId) {
    // The stored goal wins over any later head count. A team of 10 at the first request gets 10 x
    // 15,000 = 150,000 and keeps it when an eleventh member joins.
    if (const auto row = context.database.QueryRow(
            "SELECT required FROM guild_chests WHERE event_id = ? AND team_id = ?", {event.id, teamId})) {
        return row->front().AsInt();
    }
    // Fixed when first asked for, so that members who come later do not move the goal.
    const int required = ChestStarsPerMember * std::max(1, MemberCount(context, teamId));
    // This write is why functions that merely describe a chest need a context they can change.
    context.database.Execute("INSERT INTO guild_chests VALUES (?, ?, ?)", {event.id, teamId, required});
    return required;
}

// A chest is settled the moment it fills: it stays full, and a share is for those who were in the team then and
// brought stars to it, before or after, whether or not they stay.
GuildStarChestDataDTO ChestData(RequestContext& context, const Event& event, const std::string& teamId,
                                const std::vector<Standing>& standings) {
    // The chest id joins event and team, as in "chest-000002-" followed by the team id. It is also
    // what ChestReward rolls from, so two teams' chests in one event roll separately.
    GuildStarChestDataDTO data{.guildStarChestId = event.id + "-" + teamId,
                               .endTimestamp = Saturate(event.end),
                               .requiredStarCount = RequiredStars(context, event, teamId),
                               .totalCollectedStarCount = TotalOf(standings)};
    // The rows of guild_chest_members are the only mark that a chest is full; there is no separate
    // flag. An empty result means it has not been settled.
    const auto membersThen = [&] {
        std::vector<std::string> ids;
        for (const SqlRow& row : context.database.Query(
                 "SELECT user_id FROM guild_chest_members WHERE event_id = ? AND team_id = ?", {event.id, teamId}))
            ids.push_back(row[0].AsText());
        return ids;
    };
    std::vector<std::string> settled = membersThen();
    // The test for an empty list makes settling happen once, so later members are not added to a
    // full chest. The goal is at least 15,000, so reaching it implies at least one standing, and
    // the list read back is not empty.
    if (settled.empty() && data.totalCollectedStarCount >= data.requiredStarCount) {
        // Members with no stars are recorded too. Whether they brought any is tested further down
        // at each request, so one who was there at the filling and adds stars later still earns a
        // share.
        for (const Standing& standing : standings) {
            context.database.Execute("INSERT OR IGNORE INTO guild_chest_members VALUES (?, ?, ?)",
                                     {event.id, teamId, standing.userId});
        }
        settled = membersThen();
    }
    data.isCompleted = !settled.empty();
    if (!data.isCompleted) return data;
    // The total can fall below the goal when a contributor leaves. A chest of 150,000 that filled
    // at 152,000 and then lost a member with 20,000 would count 132,000; it is reported as
    // 150,000.
    data.totalCollectedStarCount = std::max(data.totalCollectedStarCount, data.requiredStarCount);
    // In the order of the standings, and then those who have left since.
    for (const Standing& standing : standings) {
        if (standing.stars > 0 && std::ranges::find(settled, standing.userId) != settled.end())
            data.earnedRewardChestMembers.push_back(standing.userId);
    }
    // Looks at those who are no longer in the standings. Their stars are still found under this
    // team's id, and the isListed test keeps present members from being added twice.
    for (const std::string& id : settled) {
        const bool isListed = std::ranges::find(standings, id, &Standing::userId) != standings.end();
        if (!isListed && StarsOf(context, event, teamId, id) > 0) data.earnedRewardChestMembers.push_back(id);
    }
    return data;
}

GetGuildStarChestResponseDTO ChestAnswer(RequestContext& context, const Event& event, const Team& team) {
    const std::vector<Standing> standings = Standings(context, event, team.id);
    GetGuildStarChestResponseDTO answer{.guildId = team.id, .guildStarChestEndTimestamp = Saturate(event.end)};
    GuildStarChestDTO& chest = answer.guildStarChest;
    chest.guildName = team.name;
    chest.guildDescription = team.description;
    chest.countryCode = team.countryCode;
    chest.leaderMemberId = team.leaderId;
    chest.coLeaderMemberId = team.coLeaderId;
    chest.badgeId = team.badgeId;
    // The chest is worked out from the same standings as the member list below, so the total and
    // the members' stars in one answer agree.
    chest.starChestData = ChestData(context, event, team.id, standings);
    for (const Standing& standing : standings) {
        const GuildMemberDTO member = DescribeMember(context, standing.userId, team.id);
        chest.members.push_back({.memberId = member.memberId,
                                 .facebookId = member.facebookId,
                                 .nickname = member.nickname,
                                 .countryCode = member.countryCode,
                                 .battlePassEndTimestamp = member.battlePassEndTimestamp,
                                 .collectedStarCount = standing.stars,
                                 .isPro = member.isPro});
    }
    return answer;
}

// The share is computed from rolls on the chest id and the player and is stored nowhere.
// ClaimChest counts on that to repeat a share, so changing a label, a bound or a formula here also
// changes what a repeated claim is told about a share already paid.
GuildStarChestRewardDTO ChestReward(const RequestContext& context, const std::string& chestId) {
    const auto roll = [&](std::string_view what, int bound) {
        return RollBelow(context, what, chestId + context.userId, 0, bound);
    };
    constexpr std::array<int, 3> InfiniteMinutes = {30, 60, 120};
    // Lives last 30, 60 or 120 minutes. Gold is 50 plus 10 times a roll of 0 to 15, so between 50
    // and 200.
    GuildStarChestRewardDTO reward{.lifeRewardAmount = InfiniteMinutes[roll("lives", 3)],
                                   .goldRewardAmount = 50 + 10 * roll("gold", 16)};
    const int boosters = 1 + roll("boosters", 2);
    for (int i = 0; i < boosters; ++i) {
        // The type roll has the same label for both boosters and so the same result; adding i
        // makes the types differ. A roll of 3 gives type 4 and then, wrapping round, type 1.
        reward.powerUpRewardList.push_back({.powerUpType = static_cast<PowerUpTypes>(1 + (roll("type", 4) + i) % 4),
                                            .powerUpAmount = 1 + roll(fmt::format("amount{}", i), 2)});
    }
    return reward;
}

// Chest and tournament claims share one table; the prefixes of the event ids keep them apart.
bool HasClaimed(const RequestContext& context, const std::string& eventId) {
    return context.database
        .QueryRow("SELECT 1 FROM guild_claims WHERE event_id = ? AND user_id = ?", {eventId, context.userId})
        .has_value();
}

ReturnCodes ClaimChest(RequestContext& context, const ClaimGuildStarChestRequestDTO&,
                       ClaimGuildStarChestResponseDTO& answer) {
    Advance(context);
    const auto teamId = TeamOf(context, context.userId);
    if (!teamId) return ReturnCodes::NotJoinedGuild;
    const Event event = CurrentEvent(context);
    // A chest can be claimed while its own slot lasts. Once the tournament slot begins, the
    // current event is no longer a chest and the claim ends here.
    if (event.type != GuildEventTypes::GuildStarChest) return ReturnCodes::NotCompletedGuildStarChest;
    const auto data = ChestData(context, event, *teamId, Standings(context, event, *teamId));
    if (!data.isCompleted) return ReturnCodes::NotCompletedGuildStarChest;
    // One share per chest event, whichever team the player is in by then.
    answer.lastClaimedGuildStarChestId = data.guildStarChestId;
    // Looked up by event, not by chest id, since the chest id changes with the team. It comes
    // before the test of who earned a share, so that a player who was paid and then changed teams
    // is told so.
    if (HasClaimed(context, event.id)) {
        // The share that was paid, for a device that never heard the first answer.
        answer.guildStarChestReward = ChestReward(context, data.guildStarChestId);
        return ReturnCodes::AlreadyClaimedGuildStarChestReward;
    }
    if (std::ranges::find(data.earnedRewardChestMembers, context.userId) == data.earnedRewardChestMembers.end()) {
        // The id was filled in above for the two outcomes that have a share; without one it must
        // not reach the device as claimed.
        answer.lastClaimedGuildStarChestId.clear();
        return ReturnCodes::NotEarnedGuildStarChestReward;
    }
    context.database.Execute("INSERT INTO guild_claims VALUES (?, ?, ?)", {event.id, context.userId, Now(context)});
    answer.guildStarChestReward = ChestReward(context, data.guildStarChestId);
    return ReturnCodes::OK;
}

// --- Tournament ---

std::string GroupOf(RequestContext& context, const Event& event, const std::string& teamId) {
    if (const auto row = context.database.QueryRow(
            "SELECT group_id FROM guild_tournament_entries WHERE event_id = ? AND team_id = ?", {event.id, teamId})) {
        return row->front().AsText();
    }
    // Takes the lowest group id with a free place, so that groups fill one after another instead
    // of new ones being opened.
    const auto open = context.database.QueryRow(
        "SELECT group_id FROM guild_tournament_entries WHERE event_id = ? GROUP BY group_id HAVING COUNT(*) < ? "
        "ORDER BY group_id LIMIT 1",
        {event.id, TeamsPerGroup});
    std::string group;
    if (open) {
        group = open->front().AsText();
    } else {
        // The row can be read without a test, because a COUNT without GROUP BY yields one row even
        // when there are no entries. The first group of event 7 becomes "tournament-000007-g001".
        const int groups =
            context.database
                .QueryRow("SELECT COUNT(DISTINCT group_id) FROM guild_tournament_entries WHERE event_id = ?",
                          {event.id})
                ->front()
                .AsInt();
        group = fmt::format("{}-g{:03}", event.id, groups + 1);
        // Rivals are simulated teams, but never the entering team, which is simulated itself when a player joined one.
        std::vector<std::string> rivals;
        // Teams already entered in this event are left out, so a simulated team races in one group
        // at a time and a later group may find fewer rivals.
        for (const SqlRow& row :
             context.database.Query("SELECT id FROM guild_teams WHERE id LIKE ? AND id != ? AND id NOT IN "
                                    "(SELECT team_id FROM guild_tournament_entries WHERE event_id = ?)",
                                    {std::string(TeamDirectory::SimulatedIdPrefix) + "%", teamId, event.id})) {
            rivals.push_back(row[0].AsText());
        }
        // Orders the candidates by a roll that takes in the event's start, so the choice differs
        // between tournaments instead of following the order of the table.
        std::ranges::sort(rivals, {}, [&](const std::string& id) { return Roll(context, "rival", id, event.start); });
        // Shrinks and never grows: with fewer than 7 candidates, a plain resize would add empty
        // team ids.
        if (rivals.size() > SimulatedTeamsPerGroup) rivals.resize(SimulatedTeamsPerGroup);
        for (const std::string& rival : rivals) {
            context.database.Execute("INSERT INTO guild_tournament_entries VALUES (?, ?, ?)", {event.id, rival, group});
        }
    }
    // Reached both for a group with a free place and for one just opened; the rivals were written
    // before, without the entering team.
    context.database.Execute("INSERT INTO guild_tournament_entries VALUES (?, ?, ?)", {event.id, teamId, group});
    return group;
}

std::vector<GuildTournamentTeamDTO> Ranking(const RequestContext& context, const Event& event,
                                            const std::string& group) {
    std::vector<GuildTournamentTeamDTO> ranking;
    for (const SqlRow& row : context.database.Query(
             "SELECT team_id FROM guild_tournament_entries WHERE event_id = ? AND group_id = ?", {event.id, group})) {
        const auto team = FindTeam(context, row[0].AsText());
        // An entry can outlive its team. Such a team is skipped, and the ranks below close up over
        // the gap.
        if (!team) continue;
        ranking.push_back({.teamId = team->id,
                           .teamName = team->name,
                           .teamDescription = team->description,
                           .countryCode = team->countryCode,
                           .badgeId = team->badgeId,
                           .starAmount = TotalOf(Standings(context, event, team->id))});
    }
    // Equal teams are ordered by id because std::sort keeps no order of its own among equals; a
    // tie then looks the same to every team that asks.
    std::ranges::sort(ranking, [](const auto& a, const auto& b) {
        return a.starAmount != b.starAmount ? a.starAmount > b.starAmount : a.teamId < b.teamId;
    });
    // Ranks are positions, so a tie does not share one: 900, 700 and 700 stars give ranks 1, 2 and
    // 3.
    for (std::size_t i = 0; i < ranking.size(); ++i) ranking[i].teamRank = static_cast<int>(i) + 1;
    return ranking;
}

// Serves the running tournament and finished ones alike. For the running one GroupOf may enter the
// team here; a finished one comes from an existing entry, so its group is just read.
GetGuildTournamentResponseDTO TournamentAnswer(RequestContext& context, const Event& event, const Team& team) {
    const std::string group = GroupOf(context, event, team.id);
    GetGuildTournamentResponseDTO answer{.guildId = team.id,
                                         .guildTournamentEndTimestamp = Saturate(event.end),
                                         .isJoinedToTournament = true,
                                         .isTournamentFinished = context.now >= event.end};
    GuildTournamentDTO& tournament = answer.guildTournament;
    tournament.guildName = team.name;
    tournament.guildDescription = team.description;
    tournament.countryCode = team.countryCode;
    tournament.leaderMemberId = team.leaderId;
    tournament.coLeaderMemberId = team.coLeaderId;
    tournament.badgeId = team.badgeId;
    for (const Standing& standing : Standings(context, event, team.id)) {
        const GuildMemberDTO member = DescribeMember(context, standing.userId, team.id);
        tournament.members.push_back({.memberId = member.memberId,
                                      .facebookId = member.facebookId,
                                      .nickname = member.nickname,
                                      .countryCode = member.countryCode,
                                      .battlePassEndTimestamp = member.battlePassEndTimestamp,
                                      .collectedTournamentStarCount = standing.stars});
    }
    answer.guildTournamentData = {
        .tournamentBaseId = event.id, .tournamentGroupId = group, .endTimestamp = Saturate(event.end)};
    for (const int prize : Prizes) answer.guildTournamentRewards.push_back({.goldRewardAmount = prize});
    answer.guildTournamentRanking = Ranking(context, event, group);
    return answer;
}

// The entries of the player's team, oldest first, with whether the player has claimed each.
struct Entry {
    Event event;
    std::string group;
    bool isClaimed = false;
};

// A player has a share of the tournaments that ended while they were in the team, and of no other.
std::vector<Entry> EntriesOf(const RequestContext& context, const std::string& teamId) {
    std::vector<Entry> entries;
    // Someone who is not a member of this team has no joining time to compare with, and gets an
    // empty list.
    const auto joined = context.database.QueryRow(
        "SELECT joined_at FROM guild_members WHERE user_id = ? AND team_id = ?", {context.userId, teamId});
    if (!joined) return entries;
    const std::int64_t joinedAt = joined->front().AsInt64();
    for (const SqlRow& row : context.database.Query(
             "SELECT event_id, group_id FROM guild_tournament_entries WHERE team_id = ? ORDER BY event_id", {teamId})) {
        const auto event = EventNamed(row[0].AsText());
        // A running tournament passes, since now minus its end is negative; callers must test the
        // end themselves. A player who joined on day 25 does not get tournament 7, which ended on
        // day 24, but does get tournament 9, which ends on day 30.
        if (!event || context.now - event->end >= ClaimableFor || event->end <= joinedAt) continue;
        entries.push_back({*event, row[1].AsText(), HasClaimed(context, event->id)});
    }
    return entries;
}

// Returns the oldest unclaimed entry. A running tournament is the newest there can be, so if the
// result has not ended, no ended one is left to claim. Both ClaimTournament and
// GetActiveGuildEvent depend on this order.
std::optional<Entry> UnclaimedEntry(const RequestContext& context, const std::string& teamId) {
    for (Entry& entry : EntriesOf(context, teamId)) {
        if (!entry.isClaimed) return std::move(entry);
    }
    return std::nullopt;
}

ReturnCodes ClaimTournament(RequestContext& context, const ClaimGuildTournamentRequestDTO&,
                            ClaimGuildTournamentResponseDTO& answer) {
    Advance(context);
    const auto teamId = TeamOf(context, context.userId);
    if (!teamId) return ReturnCodes::NotJoinedGuild;
    const auto entry = UnclaimedEntry(context, *teamId);
    if (!entry) {
        // Nothing is left to claim; the full list tells a player who has claimed from one whose
        // team had no tournament to share in.
        const auto entries = EntriesOf(context, *teamId);
        const bool claimedOne = std::ranges::any_of(entries, &Entry::isClaimed);
        return claimedOne ? ReturnCodes::AlreadyClaimedGuildTournamentReward : ReturnCodes::NotJoinedGuildTournament;
    }
    if (context.now < entry->event.end) return ReturnCodes::NotFinishedGuildTournament;
    // One call claims one tournament. A player with two of them open gets the older first and has
    // to claim again for the other.
    context.database.Execute("INSERT INTO guild_claims VALUES (?, ?, ?)",
                             {entry->event.id, context.userId, Now(context)});
    answer.lastClaimedGuildTournamentId = entry->event.id;
    return ReturnCodes::OK;
}

// --- Both ---

int Reported(int stars) {
    // Bounds a number that comes from the device: -5 becomes 0 and 250,000 becomes 100,000.
    return std::clamp(stars, 0, MaxReportedStars);
}

ReturnCodes GetActiveGuildEvent(RequestContext& context, const GetActiveGuildEventRequestDTO& request,
                                GetActiveGuildEventResponseDTO& answer) {
    Advance(context);
    const Event event = CurrentEvent(context);
    // Type and end are filled in before the team is looked up, so a player without a team still
    // learns which event is running.
    answer.activeGuildEventType = event.type;
    (event.type == GuildEventTypes::GuildStarChest ? answer.guildStarChestEndTimestamp
                                                   : answer.guildTournamentEndTimestamp) = Saturate(event.end);
    const auto teamId = TeamOf(context, context.userId);
    const auto team = teamId ? FindTeam(context, *teamId) : std::nullopt;
    if (!team) return ReturnCodes::NotJoinedGuild;

    // A finished tournament comes first, until the player has claimed it.
    if (const auto entry = UnclaimedEntry(context, team->id); entry && context.now >= entry->event.end) {
        // Replaces the running event's type set above. The call returns from this branch before
        // any stars in the request are taken.
        answer.activeGuildEventType = GuildEventTypes::GuildTournament;
        answer.guildTournamentEndTimestamp = Saturate(entry->event.end);
        answer.guildTournamentResponse = TournamentAnswer(context, entry->event, *team);
        return ReturnCodes::AlreadyCompletedGuildTournament;
    }
    if (event.type == GuildEventTypes::GuildTournament) {
        if (const int stars = Reported(request.guildTournamentStarAmountDelta); stars > 0) {
            // Called for its effect and not its result: the team has to be entered before stars
            // are counted for it.
            GroupOf(context, event, team->id);
            AddStars(context, event, team->id,
                     TakeStars(context, StarEvent::TeamTournament, TargetOf(event, team->id), stars));
        }
        // Built after the stars were added, so that the standings and ranking already include
        // them.
        answer.guildTournamentResponse = TournamentAnswer(context, event, *team);
        return ReturnCodes::OK;
    }
    // Built before any stars are taken, because whether the chest is already complete decides if
    // they are taken at all.
    answer.guildStarChestResponse = ChestAnswer(context, event, *team);
    // The stars of a completed chest stay with the device, which reports them with the next level.
    if (answer.guildStarChestResponse.guildStarChest.starChestData.isCompleted) {
        return ReturnCodes::AlreadyCompletedGuildStarChest;
    }
    if (const int stars = Reported(request.guildChestStarAmountDelta); stars > 0) {
        AddStars(context, event, team->id, TakeStars(context, StarEvent::TeamChest, TargetOf(event, team->id), stars));
        // The first answer predates the new stars. Building it again brings them in and, if they
        // filled the chest, settles it; the code stays OK then, and the completed state is in the
        // answer itself.
        answer.guildStarChestResponse = ChestAnswer(context, event, *team);
    }
    return ReturnCodes::OK;
}

// Takes one report for three events and gives each its own return code. The overall code is OK
// even if a part was refused, so the device has to read the separate ones.
ReturnCodes UpdateEventsProgress(RequestContext& context, const UpdateEventsProgressRequestDTO& request,
                                 UpdateEventsProgressResponseDTO& answer) {
    Advance(context);
    // Taken in or, outside a running tournament, dropped: either way the device need not send them again.
    ranking::AddTournamentStars(context, Reported(request.starAmountDelta));
    answer.updateTournamentProgressReturnCode = ReturnCodes::OK;

    const auto teamId = TeamOf(context, context.userId);
    if (!teamId) {
        answer.updateGuildStarChestProgressReturnCode = ReturnCodes::NotJoinedGuild;
        answer.updateGuildTournamentProgressReturnCode = ReturnCodes::NotJoinedGuild;
        return ReturnCodes::OK;
    }
    const Event event = CurrentEvent(context);
    const int chestStars = Reported(request.guildChestStarAmountDelta);
    const int tournamentStarCount = Reported(request.guildTournamentStarAmountDelta);
    // Stars that come after the chest has ended count for nothing, and are not asked for again.
    answer.updateGuildStarChestProgressReturnCode = ReturnCodes::OK;
    const bool isChest = event.type == GuildEventTypes::GuildStarChest;
    const int chestCounted =
        isChest ? TakeStars(context, StarEvent::TeamChest, TargetOf(event, *teamId), chestStars) : 0;
    if (chestCounted > 0) AddStars(context, event, *teamId, chestCounted);

    // Unlike GetActiveGuildEvent, this does not enter the team; it only checks for an entry that
    // exists.
    const bool isEntered =
        event.type == GuildEventTypes::GuildTournament &&
        context.database.QueryRow("SELECT 1 FROM guild_tournament_entries WHERE event_id = ? AND team_id = ?",
                                  {event.id, *teamId});
    int tournamentCounted = 0;
    if (isEntered) {
        tournamentCounted =
            TakeStars(context, StarEvent::TeamTournament, TargetOf(event, *teamId), tournamentStarCount);
        if (tournamentCounted > 0) AddStars(context, event, *teamId, tournamentCounted);
        answer.updateGuildTournamentProgressReturnCode = ReturnCodes::OK;
    } else {
        // Also reached while a chest runs. A report of 1,200 tournament stars is then refused as
        // not joined, and a report of none is OK.
        answer.updateGuildTournamentProgressReturnCode =
            tournamentStarCount > 0 ? ReturnCodes::NotJoinedGuildTournament : ReturnCodes::OK;
    }
    // A chest and a tournament are never current together, so at most one of the two counts is
    // above 0 and max picks it. The score grows by stars that were counted, not by those reported.
    context.database.Execute("UPDATE guild_members SET score = MIN(score + ?, 2000000000) WHERE user_id = ?",
                             {std::max(chestCounted, tournamentCounted), context.userId});
    return ReturnCodes::OK;
}

}  // namespace

// Follows the same rules as UpdateEventsProgress but brings no new stars: it passes 0 to
// TakeStars, so what comes back was held from earlier reports. A team without a tournament entry
// is not entered here, and its held stars are left alone.
void CountHeldStars(RequestContext& context) {
    const auto teamId = TeamOf(context, context.userId);
    if (!teamId) return;
    const Event event = CurrentEvent(context);
    int counted = 0;
    if (event.type == GuildEventTypes::GuildStarChest) {
        counted = TakeStars(context, StarEvent::TeamChest, TargetOf(event, *teamId), 0);
    } else if (context.database.QueryRow("SELECT 1 FROM guild_tournament_entries WHERE event_id = ? AND team_id = ?",
                                         {event.id, *teamId})) {
        counted = TakeStars(context, StarEvent::TeamTournament, TargetOf(event, *teamId), 0);
    }
    if (counted <= 0) return;
    AddStars(context, event, *teamId, counted);
    // The member's score has to move together with the event's stars, as it does in
    // UpdateEventsProgress.
    context.database.Execute("UPDATE guild_members SET score = MIN(score + ?, 2000000000) WHERE user_id = ?",
                             {counted, context.userId});
}

// Gives an empty record without a team or an open entry. The tournament returned may still be
// running, so the end timestamp has to be compared with the clock before it is treated as
// finished.
GuildTournamentDataDTO UnclaimedTournamentOf(RequestContext& context, std::string_view userId) {
    const auto teamId = TeamOf(context, userId);
    if (!teamId) return {};
    const auto entry = UnclaimedEntry(context, *teamId);
    if (!entry) return {};
    return {.tournamentBaseId = entry->event.id,
            .tournamentGroupId = entry->group,
            .endTimestamp = Saturate(entry->event.end)};
}

// GetActiveGuildEvent and UpdateEventsProgress both accept team stars. A change to how stars are
// bounded, taken or added has to be made in both, and in CountHeldStars where it concerns held
// ones.
void AddEventRoutes(Router& router) {
    router.Add(endpoints::GetActiveGuildEvent, GetActiveGuildEvent);
    router.Add(endpoints::ClaimGuildStarChestReward, ClaimChest);
    router.Add(endpoints::ClaimGuildTournamentReward, ClaimTournament);
    router.Add(endpoints::UpdateEventsProgress, UpdateEventsProgress);
}

}  // namespace tandix::backend::guild
