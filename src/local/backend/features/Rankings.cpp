// Leaderboards, the star tournaments, referrals, stickers and other players' statistics. The ranked lists are
// tables with indexes over every player, simulated or real, so that a page costs the same however many there are.

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "local/backend/Features.h"
#include "local/backend/features/GuildWorld.h"
#include "local/backend/features/PlayerNames.h"
#include "local/backend/features/RankingWorld.h"
#include "local/backend/features/StarAllowance.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/features/TeamDirectory.h"
#include "local/backend/frame/Router.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Database.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/network/wire/RankingRecords.h"
#include "player/network/wire/UserDataRecords.h"

namespace tandix::backend {
namespace ranking {
namespace {

// Keeps the ranked tables and answers leaderboards, tournaments, referrals, stickers and
// statistics from them. EnsureWorld fills ranking_players with simulated players, and Enter writes
// the caller's row from the stored player, so both kinds are read through the same queries. A
// tournament entry is opened by Join, gains stars through AddTournamentStars and is closed by
// ClaimTournamentReward. Simulated tournament scores are not stored but worked out from the group
// and the time. The player queries also join the team tables, which must therefore exist.
constexpr const char* Tables = R"(
    CREATE TABLE IF NOT EXISTS ranking_world (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS ranking_players (
        user_id TEXT PRIMARY KEY, nickname TEXT NOT NULL, country_code TEXT NOT NULL, level INTEGER NOT NULL,
        high_score INTEGER NOT NULL, is_pro INTEGER NOT NULL, sticker TEXT NOT NULL, has_pass INTEGER NOT NULL,
        pass_end INTEGER NOT NULL, simulated INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS ranking_players_by_level ON ranking_players (level DESC, high_score DESC, user_id);
    CREATE INDEX IF NOT EXISTS ranking_players_by_country
        ON ranking_players (country_code, level DESC, high_score DESC, user_id);
    CREATE TABLE IF NOT EXISTS ranking_referrals (
        friend_id TEXT PRIMARY KEY, referrer_id TEXT NOT NULL, ad_id TEXT NOT NULL, gift_id TEXT NOT NULL,
        claimed INTEGER NOT NULL, at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS ranking_referrals_by_referrer ON ranking_referrals (referrer_id, claimed);
    CREATE UNIQUE INDEX IF NOT EXISTS ranking_referrals_by_ad ON ranking_referrals (ad_id);
    CREATE TABLE IF NOT EXISTS ranking_tournament_entries (
        base_id TEXT NOT NULL, group_id TEXT NOT NULL, user_id TEXT NOT NULL, stars INTEGER NOT NULL,
        end_at INTEGER NOT NULL, claimed INTEGER NOT NULL, PRIMARY KEY (base_id, user_id));
    CREATE INDEX IF NOT EXISTS ranking_tournament_entries_by_group ON ranking_tournament_entries (base_id, group_id);
    CREATE INDEX IF NOT EXISTS ranking_tournament_entries_by_user ON ranking_tournament_entries (user_id, claimed);
)";

constexpr std::string_view FreeStickers[] = {"sticker_star",  "sticker_heart", "sticker_crown",   "sticker_rocket",
                                             "sticker_panda", "sticker_fox",   "sticker_rainbow", "sticker_clover",
                                             "sticker_cat",   "sticker_ghost", "sticker_donut",   "sticker_trophy"};
// The seasonal events hand these out.
constexpr std::string_view CollectibleStickers[] = {"holiday_tree",  "holiday_snowman", "holiday_gift",
                                                    "color_palette", "color_balloon",   "color_butterfly"};

// SeedPlayer picks by index within the array's size. Adding or moving a name changes what players
// seeded later are called, while rows already in the table keep theirs.
constexpr std::string_view FirstNames[] = {
    "Mia",   "Leo",   "Emma", "Noah",  "Ava",   "Liam",  "Zoe",  "Omar", "Lena",  "Kai",   "Sofia", "Jonas",
    "Aylin", "Mateo", "Yuki", "Priya", "Elif",  "Lucas", "Nora", "Ivan", "Chloe", "Arjun", "Hana",  "Diego",
    "Freya", "Ali",   "Rosa", "Finn",  "Maya",  "Emil",  "Ines", "Theo", "Sara",  "Can",   "Lila",  "Max",
    "Amir",  "Bea",   "Chen", "Dana",  "Eitan", "Fatma", "Gus",  "Hugo", "Isla",  "Jin",   "Kemal", "Luz",
    "Mira",  "Nils",  "Olga", "Pablo", "Quinn", "Ravi",  "Sven", "Tara", "Umut",  "Vera",  "Wen",   "Yara"};
constexpr std::string_view NameEndings[] = {"",    "",    "",      "",     "Star", "Pro",
                                            "Fun", "Fan", "Queen", "King", "Boss", "Cat"};
// Weighted by repetition.
constexpr std::string_view Countries[] = {"us", "us", "us", "gb", "gb", "de", "de", "fr", "tr", "tr", "br", "br",
                                          "in", "es", "it", "jp", "nl", "ca", "mx", "pl", "se", "au", "kr", "ar",
                                          "id", "ph", "pt", "ro", "ua", "za", "eg", "no", "fi", "ch", "at", "be"};

constexpr int DefaultSimulatedPlayers = 2000;
constexpr int MaxSimulatedPlayers = 200'000;
constexpr int DefaultListLength = 100;  // rows of a player list before the caller's own
constexpr int TeamListLength = 50;
constexpr int SimulatedFriends = 6;
// Limits three things: the referrals one player may collect, the gifts listed in one answer, and
// the referral friends read for the friends list.
constexpr int MaxFriends = 1000;
constexpr int MaxClaimsAtOnce = 50;
// Simulated passes end at multiples of this length, counted from the zero of guild::Now. On day 10
// the end is day 14, and from day 14 on it is day 21.
constexpr int PassLength = 7 * guild::DaySeconds;

// Tournaments run back to back; a group holds this many simulated players and up to so many real ones.
constexpr int TournamentLength = 2 * guild::DaySeconds;
constexpr int SimulatedPerGroup = 19;
constexpr int RealPerGroup = 5;
// A simulated player's pace, in stars an hour, is this times the square of a uniform draw: most take a few levels a
// day, the keenest some twenty, with a real won level at up to some 2,700 stars.
constexpr int MaxSimulatedStarsPerHour = 2400;
// The prefix of a tournament's id is the sole record of its kind. IsPro reads it back from stored
// entries, so a changed prefix would give open pro entries the star prizes.
constexpr std::string_view ProPrefix = "p-";
constexpr std::string_view StarPrefix = "t-";
constexpr int PromotingRank = 3;  // these places of a tournament lead to the pro tournament

// The prizes by rank, from 1.
struct Prize {
    // The defaults let a row of a prize table stop after the gold. Its powerUp then reads Hint
    // with an amount of 0, so the amount has to be looked at before the type.
    int proPass = 0;
    int gold = 0;
    PowerUpTypes powerUp = PowerUpTypes::Hint;
    int powerUpAmount = 0;
};
// The position in the array is the rank less one, and a rank beyond the last row wins nothing. The
// star tournament gives no pass tokens in any place.
constexpr Prize StarPrizes[] = {{0, 500, PowerUpTypes::Magnet, 2},
                                {0, 300, PowerUpTypes::Hint, 2},
                                {0, 200, PowerUpTypes::FreezeTime, 1},
                                {0, 150},
                                {0, 100},
                                {0, 80},
                                {0, 60},
                                {0, 50},
                                {0, 40},
                                {0, 30}};
constexpr Prize ProPrizes[] = {{3, 800, PowerUpTypes::Magnet, 3},
                               {2, 500, PowerUpTypes::Hint, 2},
                               {1, 300},
                               {0, 200},
                               {0, 150},
                               {0, 100},
                               {0, 80},
                               {0, 60},
                               {0, 50},
                               {0, 40}};

// A name that was never written reads as 0, which EnsureWorld takes to mean that nothing has been
// seeded.
int WorldValue(const RequestContext& context, std::string_view name) {
    const auto row = context.database.QueryRow("SELECT value FROM ranking_world WHERE name = ?", {name});
    return row ? row->front().AsInt() : 0;
}

int SimulatedCount(const RequestContext& context) {
    // The lower limit of 1 matters twice: 0 would look like a world already seeded to the wanted
    // size, and the count is also the bound of the draws that pick simulated friends and
    // opponents.
    return std::clamp(context.settings["localRankingPlayers"].AsInt(DefaultSimulatedPlayers), 1, MaxSimulatedPlayers);
}

std::string SimulatedId(int index) {
    // The six padded digits make the order of the ids as text equal to their order as numbers,
    // which the DELETE in EnsureWorld depends on. MaxSimulatedPlayers keeps the highest index at
    // 199999, so it still fits.
    return fmt::format("{}r-{:06}", TeamDirectory::SimulatedIdPrefix, index);
}

// A number in [0, 1).
double Uniform(const RequestContext& context, std::string_view what, std::string_view who) {
    // The draw has steps of one millionth. Its two names, purpose and player, keep draws for
    // different things apart.
    return guild::RollBelow(context, what, who, 0, 1'000'000) / 1'000'000.0;
}

std::string PickSticker(const RequestContext& context, const std::string& id, std::string_view country) {
    // Of the ten outcomes, 0 to 3 give a free sticker, 4 gives a collectible and 5 to 9 give the
    // country code, which stands for its flag. Roughly half the simulated players therefore wear a
    // flag.
    const int kind = guild::RollBelow(context, "sticker", id, 0, 10);
    if (kind < 4) return std::string(FreeStickers[guild::RollBelow(context, "free", id, 0, std::size(FreeStickers))]);
    if (kind == 4) {
        return std::string(
            CollectibleStickers[guild::RollBelow(context, "collectible", id, 0, std::size(CollectibleStickers))]);
    }
    return std::string(country);
}

void InsertSimulated(RequestContext& context, const std::string& id, const std::string& nickname,
                     std::string_view country, int level, int highScore, bool isPro, bool hasPass) {
    // The values follow the column order of ranking_players. The two literals are pass_end 0 and
    // simulated 1: a simulated pass has no stored end, because ReadPlayer works it out from
    // has_pass and the time. REPLACE lets a player be seeded again without a second row.
    context.database.Execute(
        "INSERT OR REPLACE INTO ranking_players VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 1)",
        {id, nickname, country, level, highScore, isPro ? 1 : 0, PickSticker(context, id, country), hasPass ? 1 : 0});
}

// Most players are early in the game and a few are far on: the level falls off as a power of a uniform draw.
void SeedPlayer(RequestContext& context, int index) {
    const std::string id = SimulatedId(index);
    // Each trait is drawn under its own name, so adding a trait does not shift the others.
    const auto roll = [&](std::string_view what, int bound) { return guild::RollBelow(context, what, id, 0, bound); };
    std::string nickname = fmt::format("{}{}", FirstNames[roll("name", std::size(FirstNames))],
                                       NameEndings[roll("ending", std::size(NameEndings))]);
    // One player in three gets a number from 1 to 99 behind the name.
    if (roll("digits", 3) == 0) nickname += std::to_string(roll("number", 99) + 1);
    // A draw of 0.5 gives 0.5 to the power 2.4, about 0.189, times 2600, so level 493. A draw of
    // 0.1 gives level 11. The draw stays below 1, so the highest level is 2600.
    const int level = 1 + static_cast<int>(std::pow(Uniform(context, "level", id), 2.4) * 2600);
    InsertSimulated(context, id, nickname, Countries[roll("country", std::size(Countries))], level,
                    roll("score", 900) * 10, roll("pro", 12) == 0, roll("pass", 4) == 0);
}

// The team world's players join the rankings, so that teams are scored by the levels of their members.
void SeedTeamPlayers(RequestContext& context) {
    // The selected columns are in the order in which InsertSimulated takes them. The ids stay
    // those of the team world, so the joins with guild_members find the same players.
    const auto rows = context.database.Query(
        "SELECT user_id, nickname, country_code, level, high_score, is_pro, has_pass FROM guild_bots");
    for (const SqlRow& row : rows) {
        InsertSimulated(context, row[0].AsText(), row[1].AsText(), row[2].AsText(), row[3].AsInt(), row[4].AsInt(),
                        row[5].AsInt() != 0, row[6].AsInt() != 0);
    }
}

// Brings the number of simulated players in line with the setting, and costs little when they
// already agree. Going from 2000 to 2500 adds the indexes 2000 to 2499; going down to 1500 removes
// index 1500 and up. Handlers that list or draw simulated players call this first.
void EnsureWorld(RequestContext& context) {
    guild::Advance(context);
    const int wanted = SimulatedCount(context);
    const int seeded = WorldValue(context, "players");
    if (seeded == wanted) return;
    // Just for the first seeding: a later change of the setting leaves the team world's players as
    // they are.
    if (seeded == 0) SeedTeamPlayers(context);
    for (int index = seeded; index < wanted; ++index) SeedPlayer(context, index);
    if (seeded > wanted) {
        // The simulated flag spares real players and the LIKE pattern spares the team world's,
        // whose ids would otherwise be compared as text with a cut-off not meant for them.
        context.database.Execute("DELETE FROM ranking_players WHERE simulated = 1 AND user_id >= ? AND user_id LIKE ?",
                                 {SimulatedId(wanted), std::string(TeamDirectory::SimulatedIdPrefix) + "r-%"});
    }
    // Written last, so the stored count describes rows that have been put in place.
    context.database.Execute("INSERT OR REPLACE INTO ranking_world VALUES ('players', ?)", {wanted});
}

// --- Player rows ---

constexpr const char* PlayerColumns =
    "SELECT p.user_id, p.nickname, p.country_code, COALESCE(m.team_id, ''), COALESCE(t.name, ''), p.has_pass, "
    "p.pass_end, p.level, p.high_score, p.is_pro, p.sticker FROM ranking_players p "
    "LEFT JOIN guild_members m ON m.user_id = p.user_id LEFT JOIN guild_teams t ON t.id = m.team_id ";

// The indexes follow the order of PlayerColumns, so a column added there has to go at the end or
// be matched here. It is a template because the player list and the friends list use different row
// types with the same field names. A rank is not set here, as it depends on the list.
template <class Row>
Row ReadPlayer(const RequestContext& context, const SqlRow& row) {
    Row player;
    player.userId = row[0].AsText();
    player.nickname = row[1].AsText();
    player.countryCode = row[2].AsText();
    player.teamId = row[3].AsText();
    player.teamName = row[4].AsText();
    // A simulated pass runs a week at a time.
    const int passEnd = row[5].AsInt() != 0
                            ? Saturate((std::int64_t{guild::Now(context)} / PassLength + 1) * PassLength)
                            : row[6].AsInt();
    // For a real player, pass_end is 0 unless a premium pass was bought, and battlePassId then
    // keeps its default.
    if (passEnd > 0) player.battlePassId = "pass";
    player.battlePassEndTimestamp = passEnd;
    player.currentLevel = row[7].AsInt();
    player.highScore = row[8].AsInt();
    player.isPro = row[9].AsInt() != 0;
    player.sticker = row[10].AsText();
    return player;
}

struct Standing {
    int level = 0;
    int highScore = 0;
};

std::optional<Standing> StandingOf(const RequestContext& context, std::string_view userId) {
    const auto row =
        context.database.QueryRow("SELECT level, high_score FROM ranking_players WHERE user_id = ?", {userId});
    // A player below level 1 has no row, because Enter skips them, and so has no standing.
    if (!row) return std::nullopt;
    return Standing{(*row)[0].AsInt(), (*row)[1].AsInt()};
}

// The caller's place among all players, or among those of one country: one more than those ahead.
int RankOf(const RequestContext& context, std::string_view userId, const Standing& standing,
           std::optional<std::string_view> country) {
    // Two counts are added: players on a higher level, and those on the same level who are ahead
    // by score or, with equal scores, by a smaller id. This must stay the order that PlayerList
    // sorts by, or the caller's rank would not fit the list above it. With 40 on higher levels and
    // 3 ahead on the same one, the rank is 1 + 40 + 3 = 44.
    const auto count = [&](const std::optional<SqlRow>& row) { return row ? row->front().AsInt() : 0; };
    if (!country) {
        return 1 +
               count(context.database.QueryRow("SELECT COUNT(*) FROM ranking_players WHERE level > ?",
                                               {standing.level})) +
               count(context.database.QueryRow(
                   "SELECT COUNT(*) FROM ranking_players WHERE level = ? AND (high_score > ? OR "
                   "(high_score = ? AND user_id < ?))",
                   {standing.level, standing.highScore, standing.highScore, userId}));
    }
    return 1 +
           count(context.database.QueryRow("SELECT COUNT(*) FROM ranking_players WHERE country_code = ? AND level > ?",
                                           {*country, standing.level})) +
           count(context.database.QueryRow(
               "SELECT COUNT(*) FROM ranking_players WHERE country_code = ? AND level = ? AND (high_score > ? OR "
               "(high_score = ? AND user_id < ?))",
               {*country, standing.level, standing.highScore, standing.highScore, userId}));
}

int ListLength(const RequestContext& context) {
    return std::clamp(context.settings["localLeaderboardLength"].AsInt(DefaultListLength), 1, 1000);
}

// The top of the list, and the caller's own row after it when the caller is further down.
std::vector<PlayerDTO> PlayerList(const RequestContext& context, std::optional<std::string_view> country) {
    const std::string byLevel =
        std::string(PlayerColumns) + "ORDER BY p.level DESC, p.high_score DESC, p.user_id LIMIT ?";
    const std::string inCountry =
        std::string(PlayerColumns) +
        "WHERE p.country_code = ? ORDER BY p.level DESC, p.high_score DESC, p.user_id LIMIT ?";
    // The country goes in as a bound value, ahead of the limit because its placeholder comes first
    // in the text.
    const auto rows = country ? context.database.Query(inCountry.c_str(), {*country, ListLength(context)})
                              : context.database.Query(byLevel.c_str(), {ListLength(context)});
    std::vector<PlayerDTO> list;
    for (const SqlRow& row : rows) {
        list.push_back(ReadPlayer<PlayerDTO>(context, row));
        // The rank is the position after the row was added, which holds because the rows arrive in
        // ranking order from the top.
        list.back().rank = static_cast<int>(list.size());
    }
    const bool isListed = std::ranges::any_of(list, [&](const PlayerDTO& p) { return p.userId == context.userId; });
    const auto standing = StandingOf(context, context.userId);
    // A caller without a row gets the plain top list. Otherwise the answer can be one row longer
    // than ListLength.
    if (!isListed && standing) {
        const std::string own = std::string(PlayerColumns) + "WHERE p.user_id = ?";
        if (const auto row = context.database.QueryRow(own.c_str(), {context.userId})) {
            list.push_back(ReadPlayer<PlayerDTO>(context, *row));
            list.back().rank = RankOf(context, context.userId, *standing, country);
        }
    }
    return list;
}

std::vector<TeamLeaderboardDTO> TeamList(const RequestContext& context, std::optional<std::string_view> country,
                                         std::string_view ownTeamId) {
    // A team's score is the sum of its members' levels. The LEFT JOINs keep teams without members
    // or without ranked members, and COALESCE turns their missing sum into 0. Equal scores are
    // ordered by team id, so the order stays the same between requests.
    constexpr const char* Columns =
        "SELECT t.id, t.name, t.description, t.country_code, t.badge_id, COALESCE(SUM(p.level), 0) AS score "
        "FROM guild_teams t LEFT JOIN guild_members m ON m.team_id = t.id "
        "LEFT JOIN ranking_players p ON p.user_id = m.user_id ";
    const std::string all = std::string(Columns) + "GROUP BY t.id ORDER BY score DESC, t.id";
    const std::string inCountry =
        std::string(Columns) + "WHERE t.country_code = ? GROUP BY t.id ORDER BY score DESC, t.id";
    const auto rows =
        country ? context.database.Query(inCountry.c_str(), {*country}) : context.database.Query(all.c_str());
    std::vector<TeamLeaderboardDTO> list;
    for (const SqlRow& row : rows) {
        const int rank = static_cast<int>(list.size()) + 1;
        if (rank > TeamListLength && row[0].AsText() != ownTeamId) continue;
        // The sum is read in 64 bits and capped at 2,000,000,000 so that it fits the int of the
        // answer.
        list.push_back({.teamId = row[0].AsText(),
                        .teamName = row[1].AsText(),
                        .teamDescription = row[2].AsText(),
                        .countryCode = row[3].AsText(),
                        .teamRank = rank,
                        .badgeId = row[4].AsInt(),
                        .totalTeamScore = static_cast<int>(std::min<std::int64_t>(row[5].AsInt64(), 2'000'000'000))});
        if (rank > TeamListLength) break;
    }
    return list;
}

std::vector<std::string> FriendIds(const RequestContext& context, std::string_view userId) {
    // The player comes first, so that they stand in their own friends list and, after the stable
    // sort in FriendList, ahead of friends on the same level.
    std::vector<std::string> ids{std::string(userId)};
    // Friendship goes both ways: the query takes those whom the player referred and the one who
    // referred the player. UNION merges two players who referred each other, and the limit applies
    // to the merged result.
    const auto rows = context.database.Query(
        "SELECT friend_id FROM ranking_referrals WHERE referrer_id = ? UNION "
        "SELECT referrer_id FROM ranking_referrals WHERE friend_id = ? LIMIT ?",
        {userId, userId, MaxFriends});
    for (const SqlRow& row : rows) ids.push_back(row[0].AsText());
    // A few players of the simulated world befriend everyone, so that no friends list starts empty.
    const int count = SimulatedCount(context);
    // The draws are made for this player's id, so players have different simulated friends. A
    // repeated draw is dropped, so there may be fewer than SimulatedFriends, above all in a small
    // world.
    for (int k = 0; k < SimulatedFriends; ++k) {
        std::string id = SimulatedId(guild::RollBelow(context, "friend", userId, k, count));
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(std::move(id));
    }
    return ids;
}

std::vector<FriendLeaderboardDTO> FriendList(const RequestContext& context) {
    const std::string own = std::string(PlayerColumns) + "WHERE p.user_id = ?";
    std::vector<FriendLeaderboardDTO> list;
    for (const std::string& id : FriendIds(context, context.userId)) {
        // An id without a ranking row, such as a friend who has not reached level 1, is left out.
        if (const auto row = context.database.QueryRow(own.c_str(), {id})) {
            list.push_back(ReadPlayer<FriendLeaderboardDTO>(context, *row));
        }
    }
    // The stable sort keeps the order of FriendIds among equal levels.
    std::ranges::stable_sort(list, std::ranges::greater{}, &FriendLeaderboardDTO::currentLevel);
    return list;
}

ReturnCodes GetAllLeaderboards(RequestContext& context, const GetAllLeaderboardsRequestDTO& request,
                               GetAllLeaderboardsResponseDTO& answer) {
    EnsureWorld(context);
    // Refreshes the caller's row before the lists are read, so they show the current level and
    // score. A caller without a stored record still gets the lists.
    if (const auto player = context.Find<StoredPlayer>(context.userId)) Enter(context, *player);
    // The tables know the caller's country and team better than the request does.
    std::string country = NormalCountryCode(request.countryCode).value_or(std::string(UnknownCountry));
    // The country of the request is used just when the caller has no row; a code that is not two
    // letters then becomes "unknown".
    if (const auto row =
            context.database.QueryRow("SELECT country_code FROM ranking_players WHERE user_id = ?", {context.userId})) {
        country = (*row)[0].AsText();
    }
    const std::string teamId = guild::TeamOf(context, context.userId).value_or("");
    answer.leaderboards = {{"global", PlayerList(context, std::nullopt)}, {"local", PlayerList(context, country)}};
    answer.teamLeaderboards = {{"global", TeamList(context, std::nullopt, teamId)},
                               {"local", TeamList(context, country, teamId)}};
    // The friends answer is a list of lists, and a single inner one is filled.
    answer.friendLeaderboards.emplace_back().friendLeaderboard = FriendList(context);
    return ReturnCodes::OK;
}

// --- Tournaments ---

struct Entry {
    std::string baseId;
    std::string groupId;
    int stars = 0;
    int end = 0;
};

std::optional<Entry> OpenEntryOf(const RequestContext& context, std::string_view userId) {
    // Takes the unclaimed entry that ended or will end first. An entry stays open after its
    // tournament is over, so the player cannot join another until the reward has been claimed.
    const auto row = context.database.QueryRow(
        "SELECT base_id, group_id, stars, end_at FROM ranking_tournament_entries WHERE user_id = ? AND claimed = 0 "
        "ORDER BY end_at LIMIT 1",
        {userId});
    if (!row) return std::nullopt;
    return Entry{(*row)[0].AsText(), (*row)[1].AsText(), (*row)[2].AsInt(), (*row)[3].AsInt()};
}

bool IsPro(std::string_view baseId) {
    return baseId.starts_with(ProPrefix);
}

std::span<const Prize> PrizesOf(std::string_view baseId) {
    return IsPro(baseId) ? std::span<const Prize>(ProPrizes) : std::span<const Prize>(StarPrizes);
}

std::vector<TournamentRewardDTO> RewardsOf(std::string_view baseId) {
    std::vector<TournamentRewardDTO> rewards;
    // The prizes are sent in rank order without a rank of their own: the first element belongs to
    // first place.
    for (const Prize& prize : PrizesOf(baseId)) {
        rewards.push_back({.proPassAmount = prize.proPass,
                           .goldRewardAmount = prize.gold,
                           .powerUpReward = {.powerUpType = prize.powerUp, .powerUpAmount = prize.powerUpAmount}});
    }
    return rewards;
}

// The group's simulated players earn stars at their own steady pace from the start to the end.
std::vector<TournamentPlayerDTO> Standings(const RequestContext& context, const Entry& entry) {
    // The start is not stored but counted back from the end, so a different TournamentLength would
    // also move the start of tournaments already running.
    const int start = entry.end - TournamentLength;
    // The clamp stops the clock at the end. Simulated scores then stay as they were at the finish,
    // however late the player comes to claim.
    const int elapsed = std::clamp(guild::Now(context), start, entry.end) - start;
    const std::string columns = std::string(PlayerColumns) + "WHERE p.user_id = ?";
    std::vector<TournamentPlayerDTO> standings;
    const auto add = [&](const std::string& id, int stars) {
        // An id without a ranking row is left out, so a real entrant who never reached level 1
        // does not appear.
        const auto row = context.database.QueryRow(columns.c_str(), {id});
        if (!row) return;
        const PlayerDTO player = ReadPlayer<PlayerDTO>(context, *row);
        standings.push_back({.userId = player.userId,
                             .nickname = player.nickname,
                             .countryCode = player.countryCode,
                             .battlePassId = player.battlePassId,
                             .battlePassEndTimestamp = player.battlePassEndTimestamp,
                             .starAmount = stars,
                             .isPro = player.isPro,
                             .sticker = player.sticker});
    };
    const int count = SimulatedCount(context);
    for (int k = 0; k < SimulatedPerGroup; ++k) {
        // The opponents are not stored: each call draws them again from the group id and the index
        // k. Because the count is the bound of the draw, changing the number of simulated players
        // can change who is in a running group.
        const std::string id = SimulatedId(guild::RollBelow(context, "tournament", entry.groupId, k, count));
        // The same player can be drawn twice, so a group may show fewer than SimulatedPerGroup of
        // them.
        if (std::ranges::any_of(standings, [&](const auto& row) { return row.userId == id; })) continue;
        // Keyed by group and player together, so the same simulated player can be quick in one
        // group and slow in another.
        const double draw = Uniform(context, "pace", entry.groupId + id);
        // A draw of 0.5 gives 2400 * 0.25 = 600 stars an hour, so 6000 after ten hours; a draw of
        // 0.1 gives 24 an hour. Fractions are cut off, so the very lowest draws earn nothing.
        const auto perHour = static_cast<std::int64_t>(MaxSimulatedStarsPerHour * draw * draw);
        add(id, static_cast<int>(perHour * elapsed / guild::HourSeconds));
    }
    // Reads claimed entries too, so a player who claims early still holds their place for the
    // others in the group.
    const auto reals = context.database.Query(
        "SELECT user_id, stars FROM ranking_tournament_entries WHERE base_id = ? AND group_id = ? ORDER BY user_id",
        {entry.baseId, entry.groupId});
    for (const SqlRow& row : reals) add(row[0].AsText(), row[1].AsInt());
    // With equal stars the stable sort keeps the order of insertion: simulated players first, then
    // real ones by id. Ties are thus settled the same way on every call, and tied players still
    // get different ranks.
    std::ranges::stable_sort(standings, std::ranges::greater{}, &TournamentPlayerDTO::starAmount);
    for (std::size_t i = 0; i < standings.size(); ++i) standings[i].rank = static_cast<int>(i) + 1;
    return standings;
}

int RankIn(const std::vector<TournamentPlayerDTO>& standings, std::string_view userId) {
    const auto found = std::ranges::find(standings, userId, &TournamentPlayerDTO::userId);
    // A player who is not in the standings is placed one behind the last, so 24 rows give rank 25.
    return found == standings.end() ? static_cast<int>(standings.size()) + 1 : found->rank;
}

Entry Join(RequestContext& context, int leagueRank) {
    // Numbers the tournaments by time, so everyone who joins in the same span gets the same base
    // id. With a length of two days, day 7 has index 3 and its tournament ends at day 8, however
    // late the player joined.
    const int index = guild::Now(context) / TournamentLength;
    Entry entry{.baseId = fmt::format("{}{}", leagueRank > 0 ? ProPrefix : StarPrefix, index),
                .end = Saturate((std::int64_t{index} + 1) * TournamentLength)};
    // Counted before the insert, so the caller is not included. The first five entrants see 0 to 4
    // and land in group 0; the sixth sees 5 and opens group 1.
    const auto joined =
        context.database.QueryRow("SELECT COUNT(*) FROM ranking_tournament_entries WHERE base_id = ?", {entry.baseId});
    entry.groupId = fmt::format("{}-g{}", entry.baseId, joined->front().AsInt() / RealPerGroup);
    // The values are stars 0 and claimed 0 around the end. The key is tournament and player: an
    // entry can be claimed only after its end, when the index has moved on, so the next join uses
    // another base id.
    context.database.Execute("INSERT INTO ranking_tournament_entries VALUES (?, ?, ?, 0, ?, 0)",
                             {entry.baseId, entry.groupId, context.userId, entry.end});
    return entry;
}

ReturnCodes GetTournamentData(RequestContext& context, const GetTournamentRequestDTO&,
                              GetTournamentResponseDTO& answer) {
    EnsureWorld(context);
    auto player = context.Load<StoredPlayer>();
    // Refreshes the caller's row before the standings are built, since those take name, country
    // and sticker from it.
    if (player.userData.currentLevel > 0) Enter(context, player);
    std::optional<Entry> entry = OpenEntryOf(context, context.userId);
    // The league rank left by the last claim decides between the pro and the star tournament.
    if (!entry) entry = Join(context, player.userData.tournamentLeagueRank);
    // A finished entry is still returned with its final standings, so the game can show the result
    // until the reward is claimed.
    const bool isFinished = guild::Now(context) >= entry->end;
    answer.isJoinedToTournament = !isFinished;
    answer.isTournamentFinished = isFinished;
    answer.tournamentData = {entry->baseId, entry->groupId, entry->end};
    answer.tournamentRewards = RewardsOf(entry->baseId);
    answer.tournament = Standings(context, *entry);
    return ReturnCodes::OK;
}

ReturnCodes ClaimTournamentReward(RequestContext& context, const BaseRequestDTO&,
                                  ClaimTournamentRewardResponseDTO& answer) {
    EnsureWorld(context);
    auto player = context.Load<StoredPlayer>();
    // Set before the checks, so a refused claim still reports the tokens the player holds.
    answer.tokensAvailable = player.userData.tokensAvailable;
    const std::optional<Entry> entry = OpenEntryOf(context, context.userId);
    if (!entry) return ReturnCodes::NotJoinedTournament;
    if (guild::Now(context) < entry->end) return ReturnCodes::NotFinishedTournament;

    // Worked out anew at the time of the claim, since no final rank is stored.
    const int rank = RankIn(Standings(context, *entry), context.userId);
    const std::span<const Prize> prizes = PrizesOf(entry->baseId);
    // Rank 1 of a pro tournament reads index 0 and gives 3 tokens; rank 11 is past the ten rows
    // and gives none. Of a prize, just these tokens are credited to the stored player here, while
    // gold and power-ups are merely listed by RewardsOf.
    const int tokens = rank <= static_cast<int>(prizes.size()) ? prizes[rank - 1].proPass : 0;
    UserDataServerResponseDTO& copy = player.userData;
    // A negative stored amount counts as 0, so it does not eat into the prize, and the sum stops
    // at the limit of the type instead of wrapping.
    copy.tokensAvailable = SaturatingAdd(std::max(copy.tokensAvailable, 0), tokens);
    // The best places go on to the pro tournament, and stay in it while they keep them.
    copy.tournamentLeagueRank = rank <= PromotingRank ? 1 : 0;
    // Closes the entry: OpenEntryOf no longer finds it, so a second claim answers
    // NotJoinedTournament and the next GetTournamentData joins a new tournament.
    context.database.Execute("UPDATE ranking_tournament_entries SET claimed = 1 WHERE base_id = ? AND user_id = ?",
                             {entry->baseId, context.userId});
    context.Save(player);
    // The row's is_pro flag follows the token count, so it has to be written again after the
    // tokens change.
    Enter(context, player);
    answer.tokensAvailable = player.userData.tokensAvailable;
    return ReturnCodes::OK;
}

// --- Referrals, stickers and statistics ---

// The all-zero id is what a device reports when the player has turned the advertising id off.
bool IsAdvertisingId(std::string_view adId) {
    return !adId.empty() && IsPlainText(adId) && adId.find_first_not_of("0-") != std::string_view::npos;
}

std::vector<ReferralGiftDTO> GiftsOf(const RequestContext& context, std::string_view referrerId) {
    // Unclaimed gifts, oldest first, with the friend id settling equal times. The LEFT JOIN keeps
    // the gift of a friend who has no ranking row yet; the nickname is then empty.
    const auto rows = context.database.Query(
        "SELECT r.gift_id, r.friend_id, COALESCE(p.nickname, '') FROM ranking_referrals r "
        "LEFT JOIN ranking_players p ON p.user_id = r.friend_id WHERE r.referrer_id = ? AND r.claimed = 0 "
        "ORDER BY r.at, r.friend_id LIMIT ?",
        {referrerId, MaxFriends});
    std::vector<ReferralGiftDTO> gifts;
    for (const SqlRow& row : rows) gifts.push_back({row[0].AsText(), row[1].AsText(), row[2].AsText()});
    return gifts;
}

ReturnCodes AddReferralFriend(RequestContext& context, const AddReferralFriendRequestDTO& request,
                              AddReferralFriendResponseDTO&) {
    if (request.referrerUserId.empty()) return ReturnCodes::MissingReferrerAdId;
    if (request.userAdId.empty()) return ReturnCodes::MissingUserAdId;
    if (!IsAdvertisingId(request.userAdId)) return ReturnCodes::InvalidUserAdId;
    // Only a real player who is not the caller can have sent the link.
    if (request.referrerUserId == context.userId || guild::IsSimulated(request.referrerUserId) ||
        !IsPlainText(request.referrerUserId) || !context.Find<StoredPlayer>(request.referrerUserId)) {
        return ReturnCodes::InvalidReferrerAdId;
    }
    // The caller is the friend in this relation and can be referred once; a later link from
    // another player is refused.
    if (context.database.QueryRow("SELECT 1 FROM ranking_referrals WHERE friend_id = ?", {context.userId})) {
        return ReturnCodes::AlreadyAddedReferralGift;
    }
    // One device counts once, however often the game is installed on it.
    if (context.database.QueryRow("SELECT 1 FROM ranking_referrals WHERE ad_id = ?", {request.userAdId})) {
        return ReturnCodes::InvalidReferralAdId;
    }
    // Counts claimed referrals as well, so taking gifts does not make room for more friends.
    const auto friends = context.database.QueryRow("SELECT COUNT(*) FROM ranking_referrals WHERE referrer_id = ?",
                                                   {request.referrerUserId});
    if (friends->front().AsInt() >= MaxFriends) return ReturnCodes::AlreadyFriendCountMaxed;
    // The checks above come first because friend_id is the primary key and ad_id has a unique
    // index: a repeated value would make this insert fail instead of giving its own return code.
    // The gift id is built from the caller's id, which occurs once as a friend, so it is unique
    // too.
    context.database.Execute(
        "INSERT INTO ranking_referrals VALUES (?, ?, ?, ?, 0, ?)",
        {context.userId, request.referrerUserId, request.userAdId, "gift-" + context.userId, guild::Now(context)});
    return ReturnCodes::OK;
}

ReturnCodes ClaimReferralGifts(RequestContext& context, const ClaimReferralGiftsRequestDTO& request,
                               ClaimReferralGiftsResponseDTO& answer) {
    if (request.claimUserIds.empty()) return ReturnCodes::MissingFields;
    if (request.claimUserIds.size() > MaxClaimsAtOnce) return ReturnCodes::InvalidFields;
    int claimed = 0;
    for (const std::string& friendId : request.claimUserIds) {
        // Adds the number of rows changed. A stranger's id, a gift already taken or an id repeated
        // in the list changes none: of three ids with one already claimed, the sum is 2 and the
        // answer is OK.
        claimed += context.database.Execute(
            "UPDATE ranking_referrals SET claimed = 1 WHERE referrer_id = ? AND friend_id = ? AND claimed = 0",
            {context.userId, friendId});
    }
    // Read after the updates, so the gifts just claimed are no longer listed, and filled in even
    // when nothing could be claimed.
    answer.remainingReferralGifts = GiftsOf(context, context.userId);
    // The device adds the gold on success, so a gift already taken must not answer OK.
    return claimed > 0 ? ReturnCodes::OK : ReturnCodes::AlreadyAddedReferralGift;
}

ReturnCodes SetLeaderboardSticker(RequestContext& context, const SetLeaderboardStickerRequestDTO& request,
                                  BaseResponseDTO&) {
    auto player = context.Load<StoredPlayer>();
    // An empty sticker passes and takes the current one off; Enter then shows the country code
    // instead.
    if (!IsWearable(player, request.sticker)) return ReturnCodes::InvalidFields;
    player.profileSticker = request.sticker;
    context.Save(player);
    Enter(context, player);
    return ReturnCodes::OK;
}

// What the backend knows of the pass is the tokens it granted, so the claim changes nothing.
ReturnCodes SetIsPro(RequestContext&, const SetIsProDTO&, BaseResponseDTO&) {
    return ReturnCodes::OK;
}

// A simulated player's record, made up from the seed and the level.
PlayerStatsDTO SimulatedStats(const RequestContext& context, std::string_view userId, int level) {
    const auto roll = [&](std::string_view what, int bound) {
        return guild::RollBelow(context, what, userId, 0, bound);
    };
    PlayerStatsDTO stats;
    stats.playerLevel = level;
    // One tournament for each 25 levels plus up to 3 more: level 250 gives 10 to 13. The wins
    // below divide that by 3 to 8, so they cannot exceed the tournaments entered.
    stats.tournamentsEntered = level / 25 + roll("entered", 4);
    stats.tournamentWins = stats.tournamentsEntered / (3 + roll("wins", 6));
    stats.totalTournamentStars = stats.tournamentsEntered * (5000 + roll("stars", 45'000));
    // Lists at most ten placements, fewer when fewer tournaments were entered, each from 1 to 20.
    // The index i makes each draw a separate one.
    for (int i = 0; i < std::min(stats.tournamentsEntered, 10); ++i) {
        stats.tournamentPlacements.push_back(1 + guild::RollBelow(context, "placement", userId, i, 20));
    }
    stats.playTime = level * (120 + roll("pace", 240));
    // The added 1 keeps the bound above 0 for low levels, where the only possible result is 0.
    // Level 250 gives a bound of 3, so 0 to 2 gold trophies.
    stats.goldTrophies = roll("gold", 1 + level / 100);
    stats.silverTrophies = roll("silver", 1 + level / 60);
    stats.bronzeTrophies = roll("bronze", 1 + level / 40);
    return stats;
}

ReturnCodes GetPlayerStats(RequestContext& context, const GetPlayerStatsRequestDTO& request, PlayerStatsDTO& answer) {
    EnsureWorld(context);
    // An unusable id is answered like a missing one, before it reaches a query.
    if (!IsPlainText(request.playerId) || request.playerId.empty()) return ReturnCodes::MissingUserId;
    if (const auto player = context.Find<StoredPlayer>(request.playerId)) {
        answer = player->playerStats;
        // The level comes from the player's main record, which replaces whatever level the stored
        // statistics hold.
        answer.playerLevel = player->userData.currentLevel;
        return ReturnCodes::OK;
    }
    const auto standing = StandingOf(context, request.playerId);
    if (!standing) return ReturnCodes::MissingUserData;
    answer = SimulatedStats(context, request.playerId, standing->level);
    return ReturnCodes::OK;
}

}  // namespace

bool IsFreeSticker(std::string_view stickerId) {
    return std::ranges::find(FreeStickers, stickerId) != std::end(FreeStickers);
}

// Those of the seasonal event's collection are won on its leaderboard.
bool IsCollectibleSticker(std::string_view stickerId) {
    return std::ranges::find(CollectibleStickers, stickerId) != std::end(CollectibleStickers) ||
           stickerId.starts_with("cc.wexastudios.tnx.stickers.");
}

bool IsWearable(const StoredPlayer& player, std::string_view stickerId) {
    if (stickerId.empty() || IsFreeSticker(stickerId)) return true;
    if (IsCollectibleSticker(stickerId)) {
        // Recognising a collectible is not enough: its id must be among the stickers the player
        // holds.
        return std::ranges::any_of(player.userData.unmintedStickers,
                                   [&](const UnmintedStickersDTO& owned) { return owned.fqTn == stickerId; });
    }
    // True just for a code that is already in its normal form: "tr" passes, while "TR" is
    // normalised to "tr", differs from what was sent and is refused. Other text yields no code and
    // never compares equal.
    return NormalCountryCode(stickerId) == stickerId;
}

void Enter(RequestContext& context, const StoredPlayer& player) {
    const UserDataServerResponseDTO& copy = player.userData;
    // Players who have not reached level 1 stay out of the rankings; a row that exists already is
    // left as it is.
    if (copy.currentLevel <= 0 || context.userId.empty()) return;
    const std::string country = NormalCountryCode(copy.countryCode).value_or(std::string(UnknownCountry));
    // Without a chosen sticker the row holds the country code, so such a player's flag follows a
    // change of country.
    const std::string sticker = player.profileSticker.empty() ? country : player.profileSticker;
    const bool hasPass = copy.battlePassData && copy.battlePassData->isBattlePassPremiumPurchased;
    const int passEnd = hasPass ? copy.battlePassData->endTimestamp : 0;
    // The row is written under the caller's id, so the player passed in has to be the caller's
    // own. The literal 0 for has_pass makes ReadPlayer use the stored pass_end rather than the
    // simulated weekly one, and the last 0 marks the row as real, which keeps EnsureWorld from
    // deleting it.
    context.database.Execute("INSERT OR REPLACE INTO ranking_players VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, 0)",
                             {context.userId, copy.nickname, country, copy.currentLevel, copy.highScore,
                              copy.tokensAvailable > 0 ? 1 : 0, sticker, passEnd});
}

void AddTournamentStars(RequestContext& context, int stars) {
    const std::optional<Entry> entry = OpenEntryOf(context, context.userId);
    // Stars that come in without an open entry or after its end are dropped. A value of 0 goes on,
    // because TakeStars may then release stars held back earlier.
    if (stars < 0 || !entry || guild::Now(context) >= entry->end) return;
    // Asks how many of the stars may count for this tournament, and the table gains that number
    // rather than the one sent.
    const int counted = TakeStars(context, StarEvent::StarTournament, entry->baseId, stars);
    if (counted <= 0) return;
    // The addition happens inside the statement and is capped at 2,000,000,000, so the total can
    // still be read as an int.
    context.database.Execute(
        "UPDATE ranking_tournament_entries SET stars = MIN(stars + ?, 2000000000) WHERE base_id = ? AND user_id = ?",
        {counted, entry->baseId, context.userId});
}

void EchoRankingState(RequestContext& context, UserDataServerResponseDTO& copy) {
    const std::optional<Entry> entry = OpenEntryOf(context, context.userId);
    // Without an open entry the field is reset to its default, so the game does not keep showing a
    // tournament that was already claimed.
    copy.tournamentData = entry ? TournamentDataDTO{entry->baseId, entry->groupId, entry->end} : TournamentDataDTO{};
    // Changes just the copy passed in; storing it is left to the caller.
    copy.tokensAvailable = std::max(copy.tokensAvailable, 0);
    copy.referralGifts = GiftsOf(context, context.userId);
}

void AddRoutes(Router& router) {
    // Registers this module's tables together with its routes, as the handlers below expect to
    // find them.
    router.AddTables(Tables);
    AddLinkRoutes(router);
    router.Add(endpoints::GetAllLeaderboards, GetAllLeaderboards);
    router.Add(endpoints::GetTournamentData, GetTournamentData);
    router.Add(endpoints::ClaimTournamentReward, ClaimTournamentReward);
    router.Add(endpoints::AddReferralFriend, AddReferralFriend);
    router.Add(endpoints::ClaimReferralGifts, ClaimReferralGifts);
    router.Add(endpoints::SetLeaderboardSticker, SetLeaderboardSticker);
    router.Add(endpoints::SetIsPro, SetIsPro);
    router.AddBare<GetPlayerStatsRequestDTO, GetPlayerStatsResponseDTO, PlayerStatsDTO>(endpoints::GetPlayerStats,
                                                                                        GetPlayerStats);
}

}  // namespace ranking

void AddRankingRoutes(Router& router) {
    ranking::AddRoutes(router);
}

}  // namespace tandix::backend
