/*
 * Keeps a local world of teams, filled with simulated players, in the database and moves it
 * forward on demand. Advance creates the world on first use, answers due applications, plays the
 * hours passed since the last stored one for teams with a real member, and then lets simulated
 * mates send help. Chance comes from Roll, a hash of seed, label, id and time, so no random state
 * is stored and equal inputs give equal results. AddMember and RemoveMember keep leadership,
 * applications and help requests in step with membership. DescribeMember computes a simulated
 * member's growth from the time elapsed instead of writing it to the tables.
 */
#include "local/backend/features/GuildWorld.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "local/backend/Features.h"
#include "local/backend/features/BattlePass.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/features/WaitingHelps.h"
#include "local/backend/frame/Router.h"
#include "platform/runtime/Saturating.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Database.h"
#include "player/network/wire/UserDataRecords.h"

namespace tandix::backend {

void AddGuildRoutes(Router& router);

namespace guild {
namespace {

// Several inserts below give their values by position, without column names, so a change of column
// order here must be made in them too. IF NOT EXISTS leaves a table that is already there as it
// is: a column added here does not reach an existing database. The user_id key of guild_members is
// what limits a player to one team at a time, and name_key holds the lower-case name, which makes
// team names unique regardless of case.
constexpr const char* Tables = R"(
    CREATE TABLE IF NOT EXISTS guild_world (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS guild_teams (
        id TEXT PRIMARY KEY, name TEXT NOT NULL, name_key TEXT NOT NULL, description TEXT NOT NULL,
        country_code TEXT NOT NULL, badge_id INTEGER NOT NULL, status INTEGER NOT NULL, min_level INTEGER NOT NULL,
        leader_id TEXT NOT NULL, co_leader_id TEXT NOT NULL, created_at INTEGER NOT NULL, accepts INTEGER NOT NULL);
    CREATE UNIQUE INDEX IF NOT EXISTS guild_teams_by_name ON guild_teams (name_key);
    CREATE INDEX IF NOT EXISTS guild_teams_by_country ON guild_teams (country_code);
    CREATE TABLE IF NOT EXISTS guild_members (
        user_id TEXT PRIMARY KEY, team_id TEXT NOT NULL, joined_at INTEGER NOT NULL, score INTEGER NOT NULL,
        help_week INTEGER NOT NULL, weekly_help INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS guild_members_by_team ON guild_members (team_id, joined_at);
    CREATE TABLE IF NOT EXISTS guild_bots (
        user_id TEXT PRIMARY KEY, nickname TEXT NOT NULL, country_code TEXT NOT NULL, level INTEGER NOT NULL,
        high_score INTEGER NOT NULL, activity INTEGER NOT NULL, is_pro INTEGER NOT NULL, has_pass INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS guild_applications (
        team_id TEXT NOT NULL, user_id TEXT NOT NULL, applied_at INTEGER NOT NULL, decide_at INTEGER NOT NULL,
        PRIMARY KEY (team_id, user_id));
    CREATE INDEX IF NOT EXISTS guild_applications_by_user ON guild_applications (user_id);
    CREATE INDEX IF NOT EXISTS guild_applications_by_decision ON guild_applications (decide_at);
    CREATE TABLE IF NOT EXISTS guild_verdicts (
        team_id TEXT NOT NULL, user_id TEXT NOT NULL, verdict INTEGER NOT NULL, at INTEGER NOT NULL,
        PRIMARY KEY (team_id, user_id));
    CREATE TABLE IF NOT EXISTS guild_history (user_id TEXT PRIMARY KEY, ever_joined INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS guild_help_requests (
        id TEXT PRIMARY KEY, user_id TEXT NOT NULL, team_id TEXT NOT NULL, kind INTEGER NOT NULL,
        asked_at INTEGER NOT NULL, help_count INTEGER NOT NULL, remaining INTEGER NOT NULL, is_open INTEGER NOT NULL,
        served_until INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS guild_help_requests_by_user ON guild_help_requests (user_id, kind, is_open);
    CREATE INDEX IF NOT EXISTS guild_help_requests_by_team ON guild_help_requests (team_id, is_open);
    CREATE TABLE IF NOT EXISTS guild_help_gifts (
        request_id TEXT NOT NULL, sender_id TEXT NOT NULL, PRIMARY KEY (request_id, sender_id));
    CREATE TABLE IF NOT EXISTS guild_activity (
        id INTEGER PRIMARY KEY AUTOINCREMENT, team_id TEXT NOT NULL, kind TEXT NOT NULL, user_id TEXT NOT NULL,
        other_user_id TEXT NOT NULL, at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS guild_activity_by_team ON guild_activity (team_id, id);
    CREATE TABLE IF NOT EXISTS guild_event_stars (
        event_id TEXT NOT NULL, team_id TEXT NOT NULL, user_id TEXT NOT NULL, stars INTEGER NOT NULL,
        PRIMARY KEY (event_id, team_id, user_id));
    CREATE INDEX IF NOT EXISTS guild_event_stars_by_user ON guild_event_stars (user_id, event_id);
    CREATE TABLE IF NOT EXISTS guild_chests (
        event_id TEXT NOT NULL, team_id TEXT NOT NULL, required INTEGER NOT NULL, PRIMARY KEY (event_id, team_id));
    CREATE TABLE IF NOT EXISTS guild_chest_members (
        event_id TEXT NOT NULL, team_id TEXT NOT NULL, user_id TEXT NOT NULL,
        PRIMARY KEY (event_id, team_id, user_id));
    CREATE TABLE IF NOT EXISTS guild_tournament_entries (
        event_id TEXT NOT NULL, team_id TEXT NOT NULL, group_id TEXT NOT NULL, PRIMARY KEY (event_id, team_id));
    CREATE INDEX IF NOT EXISTS guild_tournament_entries_by_group ON guild_tournament_entries (event_id, group_id);
    CREATE TABLE IF NOT EXISTS guild_claims (
        event_id TEXT NOT NULL, user_id TEXT NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (event_id, user_id));
)";

constexpr std::string_view Adjectives[] = {"Happy",  "Golden", "Brave", "Lucky",  "Sunny",   "Mighty", "Clever",
                                           "Swift",  "Cosmic", "Jolly", "Silver", "Crimson", "Frosty", "Dancing",
                                           "Secret", "Wild",   "Royal", "Bright", "Sleepy",  "Magic"};
constexpr std::string_view Nouns[] = {"Pandas", "Owls",     "Foxes",   "Tigers",  "Dragons", "Pairs",  "Stars",
                                      "Comets", "Matches",  "Rockets", "Wolves",  "Otters",  "Bees",   "Koalas",
                                      "Lions",  "Dolphins", "Ravens",  "Puffins", "Giants",  "Kittens"};
constexpr std::string_view FirstNames[] = {
    "Mia",   "Leo",   "Emma", "Noah",  "Ava",  "Liam",  "Zoe",  "Omar", "Lena",  "Kai",   "Sofia", "Jonas",
    "Aylin", "Mateo", "Yuki", "Priya", "Elif", "Lucas", "Nora", "Ivan", "Chloe", "Arjun", "Hana",  "Diego",
    "Freya", "Ali",   "Rosa", "Finn",  "Maya", "Emil",  "Ines", "Theo", "Sara",  "Can",   "Lila",  "Max"};
constexpr std::string_view Countries[] = {"us", "gb", "de", "fr", "tr", "br", "in", "es", "it", "jp", "nl", "ca"};

// Closed teams tell in their description whether their leader takes newcomers.
constexpr std::string_view WelcomingTexts[] = {"Everyone welcome just apply", "Friendly team please apply",
                                               "Say hi and apply"};
constexpr std::string_view StrictTexts[] = {"Invite only", "Top players only", "Experts only no beginners"};
constexpr std::string_view OpenTexts[] = {"Casual matching fun", "Send lives daily", "Chill team all levels",
                                          "We love star chests"};

constexpr int SimulatedTeamCount = 36;
// Simulated players without a team at the start. FreeBot draws from them when someone is needed to
// join or apply.
constexpr int FreeBotCount = 60;
// Bounds the work of one Advance after a long absence: older hours are skipped, not played later.
constexpr int MaxSimulatedCatchUpHours = 72;
constexpr int SimulatedJoinCap = 20;   // simulated players stop joining a real player's team here
constexpr int SimulatedHelpCount = 5;  // lives a simulated mate asks for
constexpr int SimulatedRequestLifetime = DaySeconds;
constexpr int MaxHelpHoursServed = 48;  // simulated mates answer a request within this
// Chances per hour, in percent, in a team that a real player is in.
// A simulated member's play: one hour in so many, a level brings between these stars (a real won level brings some
// 2,700 with the combo held, far fewer played slowly), and its team score grows by so much an hour and activity.
constexpr int SimulatedPlayOneHourIn = 3;
// Both ends are included.
constexpr std::pair<int, int> SimulatedLevelStars = {500, 2800};
constexpr int SimulatedScorePerActivityHour = 300;
// While the team stays below SimulatedJoinCap, 15 percent an hour comes to some 3.6 joins a day.
constexpr int JoinChance = 15;  // that a simulated player joins an open team
constexpr int ApplyChance = 8;  // that one applies to a closed team led by a real player
constexpr int AskChance = 12;   // that a simulated mate asks for lives
// Rolled for each mate separately, so ten simulated mates send about one an hour between them.
constexpr int GiveChance = 10;  // that a simulated mate sends one to a real player who asked
// Limits what simulated players add; Describe lists applications under a limit of its own,
// MaxPendingApplications.
constexpr int MaxPendingApplicants = 5;

// Each step can be undone (an addition, shifts folded in by xor, products with odd factors), so
// two different inputs never give the same output. Unsigned arithmetic makes the overflow well
// defined.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

// Continues from the hash passed in, which lets Roll chain several texts. The final Mix also
// separates them: "ab" then "c" goes another way than "a" then "bc".
std::uint64_t HashText(std::string_view text, std::uint64_t hash) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // make the rolls differ between platforms.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    return Mix(hash);
}

// Falls back to 1 when the setting is absent. A new seed changes later rolls and the figures
// derived from them, but not the teams and players already stored.
int Seed(const RequestContext& context) {
    return context.settings["localTeamWorldSeed"].AsInt(1);
}

// A missing name reads as 0, which is how Advance recognises a world that has not been created
// yet.
int WorldValue(const RequestContext& context, std::string_view name) {
    const auto row = context.database.QueryRow("SELECT value FROM guild_world WHERE name = ?", {name});
    return row ? row->front().AsInt() : 0;
}

void SetWorldValue(RequestContext& context, std::string_view name, int value) {
    context.database.Execute("INSERT OR REPLACE INTO guild_world VALUES (?, ?)", {name, value});
}

// Pads to at least three digits: index 7 ends in "-007", while 1207 stays "-1207". The shared
// prefix is what IsSimulated and the LIKE filters recognise.
std::string SimulatedId(std::string_view kind, int index) {
    return fmt::format("{}{}-{:03}", TeamDirectory::SimulatedIdPrefix, kind, index);
}

// Every property has its own label in the roll, so adding or reordering properties leaves the
// others unchanged for the same id. Levels run from 6 to 405, high scores from 0 to 89,990 in tens
// and activity from 0 to 3, where 0 means a member who earns no stars. One name in three or so
// carries no number.
void InsertBot(RequestContext& context, const std::string& id, std::string_view country) {
    const auto roll = [&](std::string_view what, int bound) { return RollBelow(context, what, id, 0, bound); };
    const std::string nickname = fmt::format("{}{}", FirstNames[roll("name", std::size(FirstNames))],
                                             roll("digits", 3) == 0 ? "" : std::to_string(roll("number", 99) + 1));
    context.database.Execute("INSERT INTO guild_bots VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                             {id, nickname, country, 6 + roll("level", 400), roll("score", 9000) * 10,
                              roll("activity", 4), roll("pro", 5) == 0 ? 1 : 0, roll("pass", 3) == 0 ? 1 : 0});
}

// Replaces an existing row of the player, whatever its team, and starts score and weekly help at
// zero. It does not hand on leadership in the old team; AddMember calls RemoveMember for that
// first.
void InsertMember(RequestContext& context, const std::string& userId, const std::string& teamId, int joinedAt) {
    context.database.Execute("INSERT OR REPLACE INTO guild_members VALUES (?, ?, ?, 0, 0, 0)",
                             {userId, teamId, joinedAt});
}

// Open, closed that welcome, closed that refuse, full, and gated by level, in turn.
void SeedTeam(RequestContext& context, int index) {
    const std::string id = SimulatedId("team", index);
    const auto roll = [&](std::string_view what, int bound) { return RollBelow(context, what, id, 0, bound); };
    // Remainders 0 and 5 are plain open teams, so each run of six holds two of them and one of
    // each special sort.
    const int kind = index % 6;
    const bool isClosed = kind == 1 || kind == 2;
    const bool isFull = kind == 3;
    // Gates run from 50 to 300 in steps of 50.
    const int minLevel = kind == 4 ? 50 * (1 + roll("gate", 6)) : 0;
    const auto pick = [&](const auto& texts) { return texts[roll("text", std::size(texts))]; };
    const std::string_view description = kind == 1   ? pick(WelcomingTexts)
                                         : kind == 2 ? pick(StrictTexts)
                                                     : pick(OpenTexts);

    // The word lists have 20 entries each, so names can repeat: teams 0 and 20 are both "Happy",
    // and both pick among the nouns 0 to 2, as 20 * 7 is a multiple of 20. If they pick the same
    // one, the later team gets " 20" appended, since the unique index on name_key would refuse its
    // row.
    std::string name = fmt::format("{} {}", Adjectives[index % std::size(Adjectives)],
                                   Nouns[(index * 7 + roll("noun", 3)) % std::size(Nouns)]);
    if (context.database.QueryRow("SELECT 1 FROM guild_teams WHERE name_key = ?", {text::ToLower(name)})) {
        name += fmt::format(" {}", index);
    }
    const std::string_view country = Countries[index % std::size(Countries)];
    // Between 3 and 302 days ago.
    const int createdAt = Now(context) - (3 + roll("age", 300)) * DaySeconds;
    const int members = isFull ? MaxMembers : 6 + roll("members", 28);

    std::vector<std::string> ids;
    for (int member = 0; member < members; ++member) {
        // Gives each team its own block of a hundred numbers: member 7 of team 2 is number 207.
        // The ids stay distinct as long as a team has no more than a hundred members.
        ids.push_back(SimulatedId("p", index * 100 + member));
        InsertBot(context, ids.back(), member % 3 == 0 ? "us" : country);
        // Lifts all members of a gated team by the gate itself, so that none of them stands below
        // the level the team demands of newcomers.
        if (minLevel > 0) {
            context.database.Execute("UPDATE guild_bots SET level = level + ? WHERE user_id = ?",
                                     {minLevel, ids.back()});
        }
        // Spreads the joins evenly over the team's age. With ten members in 300 days one joins
        // every 30 days, the first on the day of creation and the last on day 270. The leader, who
        // is ids.front(), is therefore also the longest-standing member.
        InsertMember(context, ids.back(), id, createdAt + (Now(context) - createdAt) / members * member);
    }
    // Status 0 is closed and 1 is open, as SimulateTeamHour tests it. The last value is
    // acceptsApplicants, which DecideApplications reads: it is 0 only for the closed teams with a
    // strict description. An empty co-leader id means that there is none.
    context.database.Execute(
        "INSERT INTO guild_teams VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, name, text::ToLower(name), std::string(description), std::string(country), 1 + roll("badge", 80),
         isClosed ? 0 : 1, minLevel, ids.front(), members > 4 && roll("coleader", 3) > 0 ? ids[1] : std::string(),
         createdAt, kind == 2 ? 0 : 1});
}

void SeedWorld(RequestContext& context) {
    for (int index = 0; index < SimulatedTeamCount; ++index) SeedTeam(context, index);
    for (int index = 0; index < FreeBotCount; ++index) {
        InsertBot(context, SimulatedId("free", index), Countries[index % std::size(Countries)]);
    }
    // Set after all the teams and players are in, since a second seeding would run into the
    // primary keys of the first.
    SetWorldValue(context, "seeded", 1);
    // Starts the clock at the present hour, so that no past hours are played for a new world.
    SetWorldValue(context, "hour", Now(context) / HourSeconds);
}

// Teams made up of simulated players alone are left out, which keeps the cost of an hour down to
// the teams a real player can watch from inside.
std::vector<std::string> TeamsWithRealMembers(const RequestContext& context) {
    std::vector<std::string> teams;
    const auto rows = context.database.Query("SELECT DISTINCT team_id FROM guild_members WHERE user_id NOT LIKE ?",
                                             {std::string(TeamDirectory::SimulatedIdPrefix) + "%"});
    for (const SqlRow& row : rows) teams.push_back(row[0].AsText());
    return teams;
}

// Picks a simulated player who has no team and no application pending anywhere, or nothing if none
// is left. The fixed ORDER BY matters: the roll yields an index, and without a defined row order
// the same roll could mean another player.
std::optional<std::string> FreeBot(const RequestContext& context, std::string_view teamId, int hour) {
    // A team's kick stands for simulated players as it does for real ones.
    const auto rows = context.database.Query(
        "SELECT user_id FROM guild_bots WHERE user_id NOT IN (SELECT user_id FROM guild_members) "
        "AND user_id NOT IN (SELECT user_id FROM guild_applications) "
        "AND user_id NOT IN (SELECT user_id FROM guild_verdicts WHERE team_id = ? AND verdict = ?) ORDER BY user_id",
        {teamId, static_cast<int>(Verdict::Kicked)});
    if (rows.empty()) return std::nullopt;
    return rows[RollBelow(context, "free", teamId, hour, static_cast<int>(rows.size()))][0].AsText();
}

// One hour of a team that a real player is in.
void SimulateTeamHour(RequestContext& context, const Team& team, int hour) {
    const int at = hour * HourSeconds;
    const auto chance = [&](std::string_view what, int percent) {
        // A chance that is skipped by an earlier condition does not shift the ones after it, as
        // each is hashed from its own label.
        return RollBelow(context, what, team.id, hour, 100) < percent;
    };
    const int members = MemberCount(context, team.id);
    if (team.status == 1 && members < SimulatedJoinCap && chance("join", JoinChance)) {
        if (const auto bot = FreeBot(context, team.id, hour)) {
            InsertMember(context, *bot, team.id, at);
            Record(context, team.id, "join", *bot);
        }
    }
    // Applications from simulated players make sense only where a real player can answer them, be
    // it as leader or as co-leader.
    const bool realLeads = !IsSimulated(team.leaderId) || (!team.coLeaderId.empty() && !IsSimulated(team.coLeaderId));
    const auto pending =
        context.database.QueryRow("SELECT COUNT(*) FROM guild_applications WHERE team_id = ?", {team.id});
    if (team.status == 0 && realLeads && members < MaxMembers && pending->front().AsInt() < MaxPendingApplicants &&
        chance("apply", ApplyChance)) {
        if (const auto bot = FreeBot(context, team.id, hour)) {
            // The latest possible decide_at keeps DecideApplications from picking this up, which
            // matters where a simulated leader has a real co-leader: the answer is left to the
            // real player. The plain INSERT cannot meet an existing row, as FreeBot passes over
            // players who have applied.
            context.database.Execute("INSERT INTO guild_applications VALUES (?, ?, ?, ?)",
                                     {team.id, *bot, at, std::numeric_limits<int>::max()});
            Record(context, team.id, "apply", *bot);
        }
    }
    if (chance("ask", AskChance)) {
        std::vector<std::string> simulated = MemberIds(context, team.id);
        std::erase_if(simulated, [](const std::string& id) { return !IsSimulated(id); });
        if (!simulated.empty()) {
            const std::string& asker = simulated[RollBelow(context, "asker", team.id, hour, simulated.size())];
            // Opening a new request would close the one still running, so an asker who is waiting
            // is left alone.
            if (!IsWaitingForHelp(context, asker)) {
                OpenHelpRequest(context, asker, team.id, HelpKind::Lives, SimulatedHelpCount, at);
            }
        }
    }
}

// Simulated mates send lives and saga-map items to the real players who asked, each at most once per request.
void ServeHelpRequests(RequestContext& context, int untilHour) {
    const auto rows = context.database.Query(
        "SELECT id, user_id, team_id, served_until, remaining, asked_at, kind FROM guild_help_requests "
        "WHERE is_open = 1 AND remaining > 0 AND user_id NOT LIKE ?",
        {std::string(TeamDirectory::SimulatedIdPrefix) + "%"});
    for (const SqlRow& row : rows) {
        const std::string id = row[0].AsText(), userId = row[1].AsText(), teamId = row[2].AsText();
        int remaining = row[4].AsInt();
        // The window counts from the time of asking, not from the last pass. A request made during
        // hour 10 is served in hours 11 to 58 at the latest, however late the pass runs.
        const int lastHour = std::min(untilHour, (row[5].AsInt() + MaxHelpHoursServed * HourSeconds) / HourSeconds);
        std::vector<std::string> mates = MemberIds(context, teamId);
        std::erase_if(mates, [](const std::string& mate) { return !IsSimulated(mate); });
        for (int hour = row[3].AsInt() / HourSeconds + 1; hour <= lastHour && remaining > 0; ++hour) {
            for (const std::string& mate : mates) {
                if (remaining == 0) break;
                // Keyed by mate and hour but not by request, so a mate whose roll succeeds gives
                // to each open request of its team that still needs help and has had nothing from
                // it.
                if (RollBelow(context, "give", mate, hour, 100) >= GiveChance) continue;
                if (context.database.QueryRow("SELECT 1 FROM guild_help_gifts WHERE request_id = ? AND sender_id = ?",
                                              {id, mate})) {
                    continue;
                }
                // Give gets the count that is left after this gift: the first of five passes 4.
                // The loop ends at 0.
                Give(context, static_cast<HelpKind>(row[6].AsInt()), id, userId, mate, teamId, --remaining);
            }
        }
        // The maximum keeps the mark from going back. For a request made at half past ten, a pass
        // in the same hour has lastHour 10, which is earlier than the time of asking.
        context.database.Execute("UPDATE guild_help_requests SET remaining = ?, served_until = ? WHERE id = ?",
                                 {remaining, std::max(row[3].AsInt(), lastHour * HourSeconds), id});
    }
}

// Simulated leaders answer the applications of real players once they have had time to look.
void DecideApplications(RequestContext& context) {
    const auto rows = context.database.Query(
        "SELECT a.team_id, a.user_id FROM guild_applications a JOIN guild_teams t ON t.id = a.team_id "
        "WHERE a.decide_at <= ? AND t.leader_id LIKE ? ORDER BY a.applied_at",
        {Now(context), std::string(TeamDirectory::SimulatedIdPrefix) + "%"});
    for (const SqlRow& row : rows) {
        const std::string teamId = row[0].AsText(), userId = row[1].AsText();
        // Removed before the outcome is known, so an application is dealt with once, even if the
        // team is gone or the player has one already.
        context.database.Execute("DELETE FROM guild_applications WHERE team_id = ? AND user_id = ?", {teamId, userId});
        const auto team = FindTeam(context, teamId);
        // Also covers a player with several due applications in this same list: after the first
        // acceptance the remaining ones end here.
        if (!team || TeamOf(context, userId)) continue;  // the player found a team meanwhile
        if (team->acceptsApplicants && MemberCount(context, teamId) < MaxMembers) {
            AddMember(context, *team, userId);
            Record(context, teamId, "accept", team->leaderId, userId);
        } else {
            SetVerdict(context, teamId, userId, Verdict::Denied);
            Record(context, teamId, "reject", team->leaderId, userId);
        }
    }
}

// Reads by position and relies on the column order of TeamColumns; the two have to change
// together.
Team ReadTeam(const SqlRow& row) {
    return {.id = row[0].AsText(),
            .name = row[1].AsText(),
            .description = row[2].AsText(),
            .countryCode = row[3].AsText(),
            .leaderId = row[4].AsText(),
            .coLeaderId = row[5].AsText(),
            .badgeId = row[6].AsInt(),
            .status = row[7].AsInt(),
            .minLevel = row[8].AsInt(),
            .createdAt = row[9].AsInt(),
            .acceptsApplicants = row[10].AsInt() != 0};
}

// Ends in a space so that a WHERE clause can be appended directly.
constexpr const char* TeamColumns =
    "SELECT id, name, description, country_code, leader_id, co_leader_id, badge_id, status, min_level, created_at, "
    "accepts FROM guild_teams ";

// Counts whole spans of seven days from timestamp zero, so the turn of the week does not follow a
// calendar's first weekday. The stored help_week is compared with this number.
int WeekOf(int now) {
    return now / (7 * DaySeconds);
}

}  // namespace

// A pure function of its arguments and the seed: it can be asked again for a past hour, in any
// order, and gives the same answer. Calls that should be independent need different labels.
std::uint64_t Roll(const RequestContext& context, std::string_view what, std::string_view who, std::int64_t when) {
    std::uint64_t hash = Mix(static_cast<std::uint64_t>(Seed(context)));
    hash = HashText(what, hash);
    hash = HashText(who, hash);
    return Mix(hash ^ static_cast<std::uint64_t>(when));
}

// Yields 0 to bound - 1, and 0 for a bound that is zero or negative, which also avoids a division
// by zero.
int RollBelow(const RequestContext& context, std::string_view what, std::string_view who, std::int64_t when,
              int bound) {
    return bound <= 0 ? 0 : static_cast<int>(Roll(context, what, who, when) % static_cast<std::uint64_t>(bound));
}

// Closing the earlier request of the same kind first keeps at most one open per player and kind,
// so lives and items can be waited for side by side. The id contains the time of asking, and a
// second request of that kind at the same timestamp replaces the first. The last value,
// served_until, starts at the time of asking.
void OpenHelpRequest(RequestContext& context, const std::string& userId, const std::string& teamId, HelpKind kind,
                     int count, int at) {
    const int kindNumber = static_cast<int>(kind);
    context.database.Execute("UPDATE guild_help_requests SET is_open = 0 WHERE user_id = ? AND kind = ?",
                             {userId, kindNumber});
    context.database.Execute(
        "INSERT OR REPLACE INTO guild_help_requests VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?)",
        {fmt::format("help-{}-{}-{}", userId, kindNumber, at), userId, teamId, kindNumber, at, count, count, at});
    Record(context, teamId, kind == HelpKind::Lives ? "ask_help" : "ask_items", userId);
}

// Books one gift in all the places that know of it: the receiver's waiting helps, the list of
// senders, the request and the team's activity. It stores the remaining count as passed and does
// not check whether the sender has given before; ServeHelpRequests looks that up before it calls.
WaitingHelpDTO Give(RequestContext& context, HelpKind kind, const std::string& requestId, const std::string& receiverId,
                    const std::string& senderId, const std::string& teamId, int remaining) {
    const auto sender = DescribeMember(context, senderId, teamId);
    const WaitingHelpDTO help{.helpEarnType = LifeEarnTypes::GuildHelpRequest,
                              .helpId = fmt::format("{}-{}", requestId, senderId),
                              .senderId = senderId,
                              .senderName = sender.nickname,
                              .helpCount = 1,
                              .remainingHelpCount = remaining};
    // For a simulated receiver the gift counts only towards the request, with no waiting helps to
    // collect.
    if (!IsSimulated(receiverId)) {
        auto helps = context.Find<WaitingHelps>(receiverId).value_or(WaitingHelps{});
        (kind == HelpKind::Lives ? helps.lives : helps.sagaItems).push_back(help);
        context.SaveFor(receiverId, helps);
    }
    context.database.Execute("INSERT OR IGNORE INTO guild_help_gifts VALUES (?, ?)", {requestId, senderId});
    context.database.Execute("UPDATE guild_help_requests SET remaining = ? WHERE id = ?", {remaining, requestId});
    Record(context, teamId, kind == HelpKind::Lives ? "send_help" : "send_items", senderId, receiverId);
    return help;
}

bool IsSimulated(std::string_view userId) {
    return userId.starts_with(TeamDirectory::SimulatedIdPrefix);
}

// Must run before team state is read for an answer, or that answer shows the world as of the last
// call.
void Advance(RequestContext& context) {
    if (WorldValue(context, "seeded") == 0) SeedWorld(context);
    // Stands before the hour check because applications fall due by the second, not by the hour. A
    // player accepted here also makes the new team count as one with a real member in the hours
    // played below.
    DecideApplications(context);
    const int hour = Now(context) / HourSeconds;
    const int last = WorldValue(context, "hour");
    // Covers a repeated call within the same hour as well as a clock that was set back, which
    // leaves the world unchanged until it passes the stored hour again.
    if (hour <= last) return;
    // With 900 stored and hour 1000 now, play begins at 928 and the 27 hours before it are
    // dropped.
    for (int h = std::max(last + 1, hour - MaxSimulatedCatchUpHours); h <= hour; ++h) {
        for (const std::string& teamId : TeamsWithRealMembers(context)) {
            if (const auto team = FindTeam(context, teamId)) SimulateTeamHour(context, *team, h);
        }
    }
    // Comes after the hours are played, so requests that were opened for an hour more than a day
    // back are closed in the same pass.
    context.database.Execute(
        "UPDATE guild_help_requests SET is_open = 0 WHERE is_open = 1 AND user_id LIKE ? AND asked_at < ?",
        {std::string(TeamDirectory::SimulatedIdPrefix) + "%", Now(context) - SimulatedRequestLifetime});
    // Runs last so that simulated players who joined in the hours just played are among the mates
    // who may give.
    ServeHelpRequests(context, hour);
    SetWorldValue(context, "hour", hour);
}

std::optional<std::string> TeamOf(const RequestContext& context, std::string_view userId) {
    const auto row = context.database.QueryRow("SELECT team_id FROM guild_members WHERE user_id = ?", {userId});
    return row ? std::optional(row->front().AsText()) : std::nullopt;
}

std::optional<Team> FindTeam(const RequestContext& context, std::string_view teamId) {
    const auto row = context.database.QueryRow((std::string(TeamColumns) + "WHERE id = ?").c_str(), {teamId});
    return row ? std::optional(ReadTeam(*row)) : std::nullopt;
}

// Anyone who is neither leader nor co-leader counts as a member here; the membership itself is not
// looked up, so the caller has to know it.
TeamRole RoleIn(const Team& team, std::string_view userId) {
    // Without this, an empty id would equal the empty co-leader field of a team that has none and
    // come out as CoLeader.
    if (userId.empty()) return TeamRole::None;
    if (team.leaderId == userId) return TeamRole::Leader;
    if (team.coLeaderId == userId) return TeamRole::CoLeader;
    return TeamRole::Member;
}

int MemberCount(const RequestContext& context, std::string_view teamId) {
    return context.database.QueryRow("SELECT COUNT(*) FROM guild_members WHERE team_id = ?", {teamId})->front().AsInt();
}

// The order by time of joining has a meaning: RemoveMember makes the first one the heir, and
// SimulateTeamHour picks its asker by index.
std::vector<std::string> MemberIds(const RequestContext& context, std::string_view teamId) {
    std::vector<std::string> ids;
    for (const SqlRow& row : context.database.Query(
             "SELECT user_id FROM guild_members WHERE team_id = ? ORDER BY joined_at, user_id", {teamId})) {
        ids.push_back(row[0].AsText());
    }
    return ids;
}

// A real player has no row in guild_bots and gets 0, which makes SimulatedStars return 0 for them
// too.
int ActivityOf(const RequestContext& context, std::string_view userId) {
    const auto row = context.database.QueryRow("SELECT activity FROM guild_bots WHERE user_id = ?", {userId});
    return row ? row->front().AsInt() : 0;
}

// A simulated member plays in about one hour of three, from one level up to as many as its activity in that hour:
// activity 3 comes to some 16 levels and 26,000 stars a day, activity 1 to half of that.
int SimulatedStars(const RequestContext& context, std::string_view userId, int from, int to) {
    const int activity = ActivityOf(context, userId);
    if (activity == 0 || to <= from) return 0;
    int stars = 0;
    // Counts from the hour of the start up to, but not including, the hour of the end. Adjoining
    // spans therefore add up without counting an hour twice, and the hour still running is left
    // out.
    for (int hour = from / HourSeconds; hour < to / HourSeconds; ++hour) {
        // One roll settles both whether and how much is played. With activity 3 it runs from 0 to
        // 8: 0, 1 and 2 mean one, two and three levels, the other six mean no play. A roll of 2 at
        // 1,650 stars a level brings 4,950.
        const int play = RollBelow(context, "stars", userId, hour, SimulatedPlayOneHourIn * activity);
        if (play >= activity) continue;
        const int perLevel =
            SimulatedLevelStars.first +
            RollBelow(context, "level stars", userId, hour, SimulatedLevelStars.second - SimulatedLevelStars.first + 1);
        stars = SaturatingAdd(stars, (play + 1) * perLevel);
    }
    return stars;
}

// Joins the membership with either the simulated player's row or the stored player. Someone found
// in neither comes back with the id and what the membership holds.
GuildMemberDTO DescribeMember(const RequestContext& context, std::string_view userId, std::string_view teamId) {
    GuildMemberDTO member{.memberId = std::string(userId)};
    const auto membership = context.database.QueryRow(
        "SELECT joined_at, score, help_week, weekly_help FROM guild_members WHERE user_id = ? AND team_id = ?",
        {userId, teamId});
    if (membership) {
        member.joinTimestamp = membership->at(0).AsInt();
        member.guildScore = membership->at(1).AsInt();
        // The stored help counts only for the week it was written in. This resets it at the turn
        // of the week without a write to each row.
        member.weeklyHelp = membership->at(2).AsInt() == WeekOf(Now(context)) ? membership->at(3).AsInt() : 0;
    }
    if (const auto bot = context.database.QueryRow(
            "SELECT nickname, country_code, level, high_score, activity, is_pro, has_pass FROM guild_bots "
            "WHERE user_id = ?",
            {userId})) {
        const int hours = std::max(0, Now(context) - member.joinTimestamp) / HourSeconds;
        member.nickname = bot->at(0).AsText();
        member.countryCode = bot->at(1).AsText();
        // One level for every 20 full hours since joining: level 50 at the start shows as 55 after
        // 100 hours.
        member.currentLevel = bot->at(2).AsInt() + hours / 20;
        member.highScore = bot->at(3).AsInt();
        // The score grows by the stars of the events, as a real member's does.
        const std::int64_t earned = std::int64_t{hours} * bot->at(4).AsInt() * SimulatedScorePerActivityHour;
        member.guildScore =
            SaturatingAdd(member.guildScore, static_cast<int>(std::min<std::int64_t>(earned, 2'000'000'000)));
        member.isPro = bot->at(5).AsInt() != 0;
        if (bot->at(6).AsInt() != 0)
            member.battlePassEndTimestamp = Saturate((std::int64_t{WeekOf(Now(context))} + 1) * 7 * DaySeconds);
        if (membership) {
            // Adds 0 to 5, rolled by week, so the figure holds still within a week and changes
            // with the next.
            member.weeklyHelp =
                SaturatingAdd(member.weeklyHelp, RollBelow(context, "help", userId, WeekOf(Now(context)), 6));
        }
    } else if (const auto player = context.Find<StoredPlayer>(userId)) {
        member.nickname = player->userData.nickname;
        member.facebookId = player->userData.facebookId;
        member.countryCode = player->userData.countryCode;
        member.currentLevel = player->userData.currentLevel;
        member.highScore = player->userData.highScore;
        member.battlePassEndTimestamp = battle_pass::PremiumEndOf(context, userId);
    }
    return member;
}

GuildInfoDTO Describe(const RequestContext& context, const Team& team) {
    GuildInfoDTO info{.guildId = team.id};
    GuildDTO& guild = info.guild;
    guild.guildName = team.name;
    guild.guildDescription = team.description;
    guild.countryCode = team.countryCode;
    guild.leaderMemberId = team.leaderId;
    guild.coLeaderMemberId = team.coLeaderId;
    guild.minLevelRequirement = team.minLevel;
    guild.badgeId = team.badgeId;
    guild.status = team.status;
    for (const std::string& id : MemberIds(context, team.id)) {
        guild.members.push_back(DescribeMember(context, id, team.id));
        guild.totalGuildScore = SaturatingAdd(guild.totalGuildScore, guild.members.back().guildScore);
        guild.totalWeeklyHelp = SaturatingAdd(guild.totalWeeklyHelp, guild.members.back().weeklyHelp);
    }
    // The game ranks members by their place in this list, with medals for the first: by the figures their rows show,
    // the level and then the help of the week. The leader and the co-leader are marked wherever they stand.
    std::ranges::stable_sort(guild.members, [](const GuildMemberDTO& a, const GuildMemberDTO& b) {
        if (a.currentLevel != b.currentLevel) return a.currentLevel > b.currentLevel;
        return a.weeklyHelp > b.weeklyHelp;
    });
    // Who applied is for those who answer the applications.
    const bool answersApplications =
        !context.userId.empty() && (context.userId == team.leaderId || context.userId == team.coLeaderId);
    if (!answersApplications) return info;
    for (const SqlRow& row : context.database.Query(
             "SELECT user_id, applied_at FROM guild_applications WHERE team_id = ? ORDER BY applied_at LIMIT ?",
             {team.id, MaxPendingApplications})) {
        guild.appliedUsers.push_back({.userId = row[0].AsText(),
                                      .nickname = DescribeMember(context, row[0].AsText(), team.id).nickname,
                                      .applyTimestamp = row[1].AsInt()});
    }
    return info;
}

// Does not check for room, level or a verdict; DecideApplications, for one, compares the member
// count before it calls.
void AddMember(RequestContext& context, const Team& team, const std::string& userId) {
    // Leaving has to come first: InsertMember would overwrite the old row without passing on
    // leadership or closing the player's help requests. It is skipped for the same team, where the
    // insert just renews the membership.
    if (const auto old = TeamOf(context, userId); old && *old != team.id) RemoveMember(context, *old, userId);
    InsertMember(context, userId, team.id, Now(context));
    // Withdraws the player's applications to all teams, not just to this one.
    context.database.Execute("DELETE FROM guild_applications WHERE user_id = ?", {userId});
    // Stays when the player leaves again, so EchoGuildState can still tell that there was a team
    // once.
    context.database.Execute("INSERT OR REPLACE INTO guild_history VALUES (?, 1)", {userId});
    Record(context, team.id, "join", userId);
}

void RemoveMember(RequestContext& context, const std::string& teamId, const std::string& userId) {
    // Deleted before the remaining members are listed, so the one who leaves cannot become the
    // heir.
    context.database.Execute("DELETE FROM guild_members WHERE user_id = ? AND team_id = ?", {userId, teamId});
    context.database.Execute("UPDATE guild_help_requests SET is_open = 0 WHERE user_id = ?", {userId});
    const auto team = FindTeam(context, teamId);
    if (!team) return;
    const std::vector<std::string> left = MemberIds(context, teamId);
    // The last member takes the team along, which frees its name for a new one, and pending
    // applications would have nobody left to answer them.
    if (left.empty()) {
        context.database.Execute("DELETE FROM guild_teams WHERE id = ?", {teamId});
        context.database.Execute("DELETE FROM guild_applications WHERE team_id = ?", {teamId});
        return;
    }
    if (team->leaderId == userId) {
        // With no co-leader the longest-standing member takes over. The co-leader's place is
        // emptied either way, so an heir who held it does not hold both.
        const std::string heir = team->coLeaderId.empty() ? left.front() : team->coLeaderId;
        context.database.Execute("UPDATE guild_teams SET leader_id = ?, co_leader_id = '' WHERE id = ?",
                                 {heir, teamId});
    } else if (team->coLeaderId == userId) {
        context.database.Execute("UPDATE guild_teams SET co_leader_id = '' WHERE id = ?", {teamId});
    }
}

// Entries carry the time of the call, also those for hours played in arrears; the rising id gives
// their order.
void Record(RequestContext& context, std::string_view teamId, std::string_view kind, std::string_view userId,
            std::string_view otherUserId) {
    context.database.Execute(
        "INSERT INTO guild_activity (team_id, kind, user_id, other_user_id, at) VALUES (?, ?, ?, ?, ?)",
        {teamId, kind, userId, otherUserId, Now(context)});
}

Verdict VerdictOn(const RequestContext& context, std::string_view teamId, std::string_view userId) {
    const auto row = context.database.QueryRow("SELECT verdict FROM guild_verdicts WHERE team_id = ? AND user_id = ?",
                                               {teamId, userId});
    return row ? static_cast<Verdict>(row->front().AsInt()) : Verdict::None;
}

// One verdict per team and player: a later one replaces the earlier. The enum is stored as its
// number, so renumbering Verdict would change the meaning of existing rows.
void SetVerdict(RequestContext& context, std::string_view teamId, std::string_view userId, Verdict verdict) {
    context.database.Execute("INSERT OR REPLACE INTO guild_verdicts VALUES (?, ?, ?, ?)",
                             {teamId, userId, static_cast<int>(verdict), Now(context)});
}

// Looks at lives only; an open request for items does not count as waiting. An open request that
// has received everything does not count either.
bool IsWaitingForHelp(const RequestContext& context, std::string_view userId) {
    return context.database
        .QueryRow("SELECT 1 FROM guild_help_requests WHERE user_id = ? AND kind = ? AND is_open = 1 AND remaining > 0",
                  {userId, static_cast<int>(HelpKind::Lives)})
        .has_value();
}

void EchoGuildState(RequestContext& context, UserDataServerResponseDTO& copy) {
    // Has to stand before TeamOf, since it may be the very call in which a simulated leader takes
    // the player in.
    Advance(context);
    const auto team = TeamOf(context, context.userId);
    copy.guildData = GuildDataDTO{.guildId = team.value_or("")};
    copy.guildTournamentData = UnclaimedTournamentOf(context, context.userId);
    copy.isWaitingHelp = team && IsWaitingForHelp(context, context.userId);
    const bool everJoined =
        context.database.QueryRow("SELECT 1 FROM guild_history WHERE user_id = ?", {context.userId}).has_value();
    // Only ever turns the flag on: a true value already in the copy survives even if the history
    // here has no entry.
    copy.isJoinedAnyGuild = copy.isJoinedAnyGuild || everJoined;
    EchoHelpLimits(context, copy.guildHelpNextRequestTimestamp, copy.guildSendHelpNextResetTimestamp,
                   copy.guildSendHelpCount);
}

}  // namespace guild

void AddGuildRoutes(Router& router) {
    // The statements can be run against a database that already has the tables, as each of them is
    // conditional.
    router.AddTables(guild::Tables);
    guild::AddMembershipRoutes(router);
    guild::AddHelpRoutes(router);
    guild::AddEventRoutes(router);
}

}  // namespace tandix::backend
