/*
 * Supplies ranking lists in two separate ways. GetAllLeaderboards asks the network for player,
 * team and friend lists, sorts the answer and hands it to a callback without keeping it. The
 * offline lists live in three maps by ranking type: each is loaded from Prefs, or from a bundled
 * asset with the player's own row added, and can then be updated with a new level and high score.
 * The Save methods write raw JSON to the same Prefs keys that loading reads, and whether such a
 * key exists also decides how a list is sorted. Offline loading and saving do nothing unless
 * _shouldWorkOffline is set.
 */
#include "ranking/leaderboard/RankingController.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "guild/GuildController.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "ranking/RankingPopups.h"
#include "ranking/leaderboard/RankingData.h"

namespace tandix {
namespace {

// These names, filled in with ToString of the type, are where saved lists are found again.
// Changing a format here, or a name in ToString, leaves lists already on the device unread.
constexpr const char* GlobalKey = "GlobalRanking_{}";
constexpr const char* LocalKey = "LocalRanking_{}";
constexpr const char* AllKey = "AllRanking_{}";
constexpr const char* GlobalTimeKey = "GlobalRanking_LastShowTime_{}";
constexpr const char* LocalTimeKey = "LocalRanking_LastShowTime_{}";
constexpr const char* AllTimeKey = "AllRanking_LastShowTime_{}";

// Global with GlobalKey gives "GlobalRanking_Global". The format is a run-time argument, so fmt
// cannot check it when compiling, and each one must have exactly the one placeholder.
std::string KeyOf(const char* format, RankingTypes type) {
    return fmt::format(fmt::runtime(format), ToString(type));
}

// Highest first, by a key converted to a 32-bit float; equal floats keep their order.
template <class Row, class Key>
std::vector<Row> SortedDescending(const std::vector<Row>& list, Key key) {
    // Sorts a copy, so the caller's list keeps its order.
    std::vector<Row> sorted = list;
    std::ranges::stable_sort(sorted, [&](const Row& a, const Row& b) { return key(a) > key(b); });
    return sorted;
}

BasicRanking FromPlayer(const PlayerDTO& player) {
    BasicRanking row;
    row.UserId = player.userId;
    row.Nickname = player.nickname;
    row.CountryCode = player.countryCode;
    row.TeamId = player.teamId;
    row.CurrentLevel = player.currentLevel;
    row.HighScore = player.highScore;
    row.Rank = player.rank;
    return row;
}

std::vector<BasicRanking> FromPlayers(const std::vector<PlayerDTO>& players) {
    std::vector<BasicRanking> rows;
    for (const PlayerDTO& player : players) rows.push_back(FromPlayer(player));
    return rows;
}

}  // namespace

// The names are part of the Prefs keys and of the asset paths, not only of log lines.
std::string_view ToString(RankingTypes type) {
    switch (type) {
        case RankingTypes::None: return "None";
        case RankingTypes::Global: return "Global";
        case RankingTypes::Local: return "Local";
        case RankingTypes::All: return "All";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "None";
}

// The older leaderboard looks up its lists by these names, so they must match the keys of its
// rankings map exactly, lower case included.
std::string_view ToString(RankingTitles title) {
    return title == RankingTitles::local ? "local" : "global";
}

void RankingController::OnCreate() {
    RegisterRankingPopups();
}

// Starts from nothing: a callback left waiting and all lists held in memory are dropped, while
// what is saved in Prefs stays.
void RankingController::OnStart() {
    _logController.Log("Initializing Ranking Manager");
    _onGetAllUserAndTeamLeaderboards = {};
    _globalRankings.clear();
    _localRankings.clear();
    _allRankings.clear();
}

void RankingController::GetAllLeaderboards(LeaderboardsCallback onGetAllUserAndTeamLeaderboards) {
    const ControllerManager& controllers = Controllers();
    UserController& user = *controllers.UserController;
    // The request tells three cases apart: an empty string for a player in no guild, the id for a
    // member, and no value at all for a member whose guild id is not known.
    std::optional<std::string> teamId = "";
    if (controllers.GuildController->IsUserJoinedGuild()) {
        teamId = user.GetGuildData().guildId;
        if (teamId->empty()) {
            CrashlyticsLog("Guild Data was null");
            teamId.reset();
        }
    }
    // Stored before the request goes out, so that it is in place whenever the answer comes. There
    // is one slot, and a later call replaces the callback in it.
    _onGetAllUserAndTeamLeaderboards = std::move(onGetAllUserAndTeamLeaderboards);
    controllers.NetworkController->GetAllLeaderboardsRequest(user.GetCountryCode(), teamId,
                                                             {this, &RankingController::OnGetAllLeaderboardsComplete});
}

void RankingController::OnGetAllLeaderboardsComplete(const GetAllLeaderboardsResponseDTO& answer) {
    _logController.Log(ZundLogLevels::Warning, fmt::format("OnGetAllLeaderboardsComplete Code -> {}",
                                                           static_cast<int>(answer.serverReturnCode)));
    // On failure the callback still runs, with the backend's code and three null pointers, so
    // receivers must test the pointers or the code before reading a list.
    if (!answer.IsOk()) return _onGetAllUserAndTeamLeaderboards(answer.serverReturnCode, nullptr, nullptr, nullptr);

    // A list type that comes twice keeps its first list.
    PlayerLeaderboards players;
    for (const UserLeaderboardResponseDTO& entry : answer.leaderboards) {
        players.try_emplace(entry.leaderboardType, SortPlayerLeaderboardList(entry.leaderboard));
    }
    TeamLeaderboards teams;
    for (const TeamLeaderboardResponseDTO& entry : answer.teamLeaderboards) {
        teams.try_emplace(entry.teamLeaderboardType, SortTeamLeaderboardList(entry.teamLeaderboard));
    }
    FriendLeaderboard friends;
    for (const FriendLeaderboardResponseDTO& entry : answer.friendLeaderboards) {
        // Friends come as one list, not by type: each entry replaces the one before and the last
        // one stays. With no entries the callback gets an empty list, not null.
        friends = SortFriendLeaderboardList(entry.friendLeaderboard);
    }
    // The three lists are locals of this method and the pointers end with the call, so a receiver
    // that needs the data later has to copy it.
    _onGetAllUserAndTeamLeaderboards(ReturnCodes::OK, &players, &teams, &friends);
}

// Only the level counts, not the rank the backend sent. Floats hold whole numbers exactly up to
// 16,777,216; beyond that, neighbouring levels can become equal and then keep the order in which
// they came.
std::vector<PlayerDTO> RankingController::SortPlayerLeaderboardList(const std::vector<PlayerDTO>& list) {
    return SortedDescending(list, [](const PlayerDTO& row) { return static_cast<float>(row.currentLevel); });
}

std::vector<TeamLeaderboardDTO> RankingController::SortTeamLeaderboardList(
    const std::vector<TeamLeaderboardDTO>& list) {
    return SortedDescending(list, [](const TeamLeaderboardDTO& row) { return static_cast<float>(row.totalTeamScore); });
}

std::vector<FriendLeaderboardDTO> RankingController::SortFriendLeaderboardList(
    const std::vector<FriendLeaderboardDTO>& list) {
    return SortedDescending(list, [](const FriendLeaderboardDTO& row) { return static_cast<float>(row.currentLevel); });
}

// With live data the rows follow their given Rank, lowest first: ranks 3, 1, 2 become 1, 2, 3.
// Otherwise Rank is ignored and level and high score decide. Neither way writes new Rank values
// into the rows.
std::vector<BasicRanking> RankingController::SortRankingList(bool liveData, const std::vector<BasicRanking>& list) {
    if (liveData) {
        std::vector<BasicRanking> sorted = list;
        std::ranges::stable_sort(sorted, std::less{}, &BasicRanking::Rank);
        return sorted;
    }
    // In single precision on purpose: scores that become the same float count as equal.
    return SortedDescending(list, [](const BasicRanking& row) {
        // The factor puts level ahead of score: level 4 with 0 gives 40,000,000 and beats level 3
        // with 500, which gives 30,000,500. Floats of this size are 2 apart, so level 3 with a
        // score of 4 or of 5 both give 30,000,004, and those rows keep their order.
        const float product = static_cast<float>(row.CurrentLevel) * 10'000'000.0f;
        return product + static_cast<float>(row.HighScore);
    });
}

// Text that cannot be read as ranking data gives an empty list, so callers need no error path of
// their own.
std::vector<BasicRanking> RankingController::ParseBasicRankingData(const std::string& json) {
    const std::optional<RankingData> data = json::Read<RankingData>(json);
    return data ? FromPlayers(data->leaderboard) : std::vector<BasicRanking>{};
}

std::map<std::string, std::vector<BasicRanking>> RankingController::ParseAllBasicRankingData(const std::string& json) {
    std::map<std::string, std::vector<BasicRanking>> lists;
    const std::optional<AllRankingData> data = json::Read<AllRankingData>(json);
    if (!data) return lists;
    for (const RankingData& entry : data->leaderboards) {
        // A list type that comes twice keeps its first list, as in the network answer.
        lists.try_emplace(entry.leaderboardType, FromPlayers(entry.leaderboard));
    }
    return lists;
}

// Global reads "Data/Ranking/GlobalRanking". A missing asset gives an empty string, which is
// passed on to the parser like any other text.
std::string RankingController::GetDefaultRankingData(RankingTypes type) {
    return Files::ReadAsset(fmt::format("Data/Ranking/{}Ranking", ToString(type))).value_or("");
}

BasicRanking RankingController::CreateDefaultBasicRankingDataForUser() {
    const UserController& user = *Controllers().UserController;
    BasicRanking row;
    row.UserId = user.GetUserId();
    row.Nickname = user.GetNickname();
    row.CountryCode = user.GetCountryCode();
    row.TeamId = user.GetGuildData().guildId;
    row.CurrentLevel = user.GetUserLevel();
    row.HighScore = user.GetUserHighScore();
    // The player has no given place in a bundled list. The row is added only where the sort goes
    // by level and score, so -1 does not affect the order there.
    row.Rank = -1;
    return row;
}

void RankingController::LoadOfflineRankingDatas() {
    if (!_shouldWorkOffline) return;
    _logController.Log("LoadOfflineRankingDatas");
    LoadOfflineGlobalRankingData(RankingTypes::Global);
    LoadOfflineLocalRankingData(RankingTypes::Local);
    LoadOfflineAllRankingData(RankingTypes::All);
}

// Shared by the global and local lists. The result replaces whatever the map held for this type.
void RankingController::LoadSingle(std::map<RankingTypes, std::vector<BasicRanking>>& into, RankingTypes type,
                                   const char* keyFormat, const char* logFormat) {
    if (!_shouldWorkOffline) return;
    _logController.Log(ZundLogLevels::Warning, fmt::format(fmt::runtime(logFormat), ToString(type)));
    const std::string key = KeyOf(keyFormat, type);
    // A saved list is taken as it is, in the order of its ranks and without an added own row. It
    // wins over the bundled one even if its text turns out unreadable, and the type then gets an
    // empty list.
    if (Prefs::HasKey(key)) {
        into[type] = SortRankingList(true, ParseBasicRankingData(Prefs::GetString(key)));
        return;
    }
    std::vector<BasicRanking> rows = ParseBasicRankingData(GetDefaultRankingData(type));
    // Bundled lists do not come from the player's account, so the player is added here and sorted
    // in by level and score. If the asset gives no rows, the list is the player alone.
    rows.push_back(CreateDefaultBasicRankingDataForUser());
    into[type] = SortRankingList(false, rows);
}

void RankingController::LoadOfflineGlobalRankingData(RankingTypes type) {
    LoadSingle(_globalRankings, type, GlobalKey, "Loading Offline Global Ranking Data. Ranking Type > {}");
}

void RankingController::LoadOfflineLocalRankingData(RankingTypes type) {
    LoadSingle(_localRankings, type, LocalKey, "Loading Offline Local Ranking Data. Ranking Type > {}");
}

// Like LoadSingle, but one stored text holds several lists, by list type, and each is completed
// and sorted on its own.
void RankingController::LoadOfflineAllRankingData(RankingTypes type) {
    if (!_shouldWorkOffline) return;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("Loading Offline All Ranking Data. Ranking Type > {}", ToString(type)));
    const std::string key = KeyOf(AllKey, type);
    const bool isStored = Prefs::HasKey(key);
    auto lists = ParseAllBasicRankingData(isStored ? Prefs::GetString(key) : GetDefaultRankingData(type));
    for (auto& [listType, rows] : lists) {
        // The player joins every bundled list, whatever its type, while saved lists get no extra
        // row.
        if (!isStored) rows.push_back(CreateDefaultBasicRankingDataForUser());
        rows = SortRankingList(isStored, rows);
    }
    _allRankings[type] = std::move(lists);
}

// Changes the user's row in each list that has one and skips the lists that do not. Only memory is
// changed: the text saved in Prefs keeps the old numbers.
void RankingController::UpdateSingle(std::map<RankingTypes, std::vector<BasicRanking>>& rankings, const char* keyFormat,
                                     const std::string& userId, int currentLevel, int highScore) {
    for (auto& [type, rows] : rankings) {
        const auto found = std::ranges::find(rows, userId, &BasicRanking::UserId);
        if (found == rows.end()) continue;
        found->CurrentLevel = currentLevel;
        found->HighScore = highScore;
        // With a saved list under the key, the sort goes by Rank, which is not changed here, so
        // the row keeps its place and only its numbers move. Without one, the new level and score
        // can lift it past other rows.
        rows = SortRankingList(Prefs::HasKey(KeyOf(keyFormat, type)), rows);
    }
}

void RankingController::UpdateUserInGlobalRankings(const std::string& userId, int currentLevel, int highScore) {
    UpdateSingle(_globalRankings, GlobalKey, userId, currentLevel, highScore);
}

void RankingController::UpdateUserInLocalRankings(const std::string& userId, int currentLevel, int highScore) {
    UpdateSingle(_localRankings, LocalKey, userId, currentLevel, highScore);
}

void RankingController::UpdateUserInAllRankings(const std::string& userId, int currentLevel, int highScore) {
    for (auto& [type, lists] : _allRankings) {
        // One key covers all the lists of a type, so the answer is the same for each of them and
        // is looked up once.
        const bool isStored = Prefs::HasKey(KeyOf(AllKey, type));
        for (auto& [listType, rows] : lists) {
            const auto found = std::ranges::find(rows, userId, &BasicRanking::UserId);
            if (found == rows.end()) continue;
            found->CurrentLevel = currentLevel;
            found->HighScore = highScore;
            rows = SortRankingList(isStored, rows);
        }
    }
}

// Writes the text as it came, without parsing it, and leaves the lists in memory alone: the new
// data shows after the next offline load.
void RankingController::Save(RankingTypes type, const std::string& rankingData, const char* keyFormat,
                             const char* timeKeyFormat, const char* logFormat) {
    if (!_shouldWorkOffline) return;
    _logController.Log(fmt::format(fmt::runtime(logFormat), ToString(type)));
    Prefs::SetString(KeyOf(keyFormat, type), rankingData);
    const DateTime now = Controllers().TimeController->GetServerLocalDateTime();
    // Month and day are written without padding and the clock parts with two digits, so 9 hours, 5
    // minutes and 2 seconds end the text as 09:05:02. The time is the server's, as TimeController
    // gives it, not the device clock read directly.
    Prefs::SetString(KeyOf(timeKeyFormat, type), fmt::format("{}/{}/{} {:02}:{:02}:{:02}", now.month, now.day, now.year,
                                                             now.hour, now.minute, now.second));
}

void RankingController::SaveGlobalRankingData(RankingTypes type, const std::string& rankingData) {
    Save(type, rankingData, GlobalKey, GlobalTimeKey, "Saving Global Ranking. Ranking Type > {}");
}

void RankingController::SaveLocalRankingData(RankingTypes type, const std::string& rankingData) {
    Save(type, rankingData, LocalKey, LocalTimeKey, "Saving Local Ranking. Ranking Type > {}");
}

void RankingController::SaveAllRankingData(RankingTypes type, const std::string& rankingData) {
    Save(type, rankingData, AllKey, AllTimeKey, "Saving All Ranking. Ranking Type > {}");
}

void RankingController::CrashlyticsLog(const std::string& message) {
    // Without an analytics controller the message is dropped, so logging cannot stop a leaderboard
    // request.
    if (AnalyticsController* analytics = Controllers().AnalyticsController) analytics->CrashlyticsLog(message);
}

}  // namespace tandix
