#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/RankingRecords.h"
#include "player/network/wire/ReturnCodes.h"
#include "ranking/leaderboard/BaseRanking.h"

namespace tandix {

/// The keys of the offline store; the member name is part of every offline key and asset path.
enum class RankingTypes { None = 0, Global = 1, Local = 2, All = 10 };
/// The world and country rankings. Their names are the list types under which the backend files its lists.
enum class RankingTitles : std::uint8_t { global = 1, local = 2 };

std::string_view ToString(RankingTypes type);
std::string_view ToString(RankingTitles title);

using PlayerLeaderboards = std::map<std::string, std::vector<PlayerDTO>>;
using TeamLeaderboards = std::map<std::string, std::vector<TeamLeaderboardDTO>>;
using FriendLeaderboard = std::vector<FriendLeaderboardDTO>;

/// The leaderboards of players, teams and friends, fetched in one request and put in display order.
class RankingController : public Component {
public:
    /// On failure the three collections are null.
    using LeaderboardsCallback =
        Callback<ReturnCodes, const PlayerLeaderboards*, const TeamLeaderboards*, const FriendLeaderboard*>;

    /// One callback waits at a time: a second fetch before the first answer takes both answers.
    void GetAllLeaderboards(LeaderboardsCallback onGetAllUserAndTeamLeaderboards);

    // Display order. Stable, with 32-bit float keys: rows whose keys convert to the same float keep their order.
    static std::vector<PlayerDTO> SortPlayerLeaderboardList(const std::vector<PlayerDTO>& list);
    static std::vector<TeamLeaderboardDTO> SortTeamLeaderboardList(const std::vector<TeamLeaderboardDTO>& list);
    static std::vector<FriendLeaderboardDTO> SortFriendLeaderboardList(const std::vector<FriendLeaderboardDTO>& list);
    /// Stored data by rank, lowest first; default data by level × 10,000,000 + high score, highest first.
    static std::vector<BasicRanking> SortRankingList(bool liveData, const std::vector<BasicRanking>& list);

    // ---- The offline store, which acts only while it is switched on (off unless the scene sets it). No screen of
    // the game reads it.
    void SetShouldWorkOffline(bool shouldWorkOffline) { _shouldWorkOffline = shouldWorkOffline; }

    void LoadOfflineRankingDatas();
    void LoadOfflineGlobalRankingData(RankingTypes type);
    void LoadOfflineLocalRankingData(RankingTypes type);
    void LoadOfflineAllRankingData(RankingTypes type);
    void UpdateUserInGlobalRankings(const std::string& userId, int currentLevel, int highScore);
    void UpdateUserInLocalRankings(const std::string& userId, int currentLevel, int highScore);
    void UpdateUserInAllRankings(const std::string& userId, int currentLevel, int highScore);
    void SaveGlobalRankingData(RankingTypes type, const std::string& rankingData);
    void SaveLocalRankingData(RankingTypes type, const std::string& rankingData);
    void SaveAllRankingData(RankingTypes type, const std::string& rankingData);

    const std::map<RankingTypes, std::vector<BasicRanking>>& GlobalRankings() const { return _globalRankings; }
    const std::map<RankingTypes, std::vector<BasicRanking>>& LocalRankings() const { return _localRankings; }
    const std::map<RankingTypes, std::map<std::string, std::vector<BasicRanking>>>& AllRankings() const {
        return _allRankings;
    }

    static std::vector<BasicRanking> ParseBasicRankingData(const std::string& json);
    static std::map<std::string, std::vector<BasicRanking>> ParseAllBasicRankingData(const std::string& json);
    static std::string GetDefaultRankingData(RankingTypes type);
    static BasicRanking CreateDefaultBasicRankingDataForUser();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnGetAllLeaderboardsComplete(const GetAllLeaderboardsResponseDTO& answer);
    void CrashlyticsLog(const std::string& message);
    void LoadSingle(std::map<RankingTypes, std::vector<BasicRanking>>& into, RankingTypes type, const char* keyFormat,
                    const char* logFormat);
    void UpdateSingle(std::map<RankingTypes, std::vector<BasicRanking>>& rankings, const char* keyFormat,
                      const std::string& userId, int currentLevel, int highScore);
    void Save(RankingTypes type, const std::string& rankingData, const char* keyFormat, const char* timeKeyFormat,
              const char* logFormat);

    bool _shouldWorkOffline = false;
    LeaderboardsCallback _onGetAllUserAndTeamLeaderboards;
    std::map<RankingTypes, std::vector<BasicRanking>> _globalRankings;
    std::map<RankingTypes, std::vector<BasicRanking>> _localRankings;
    std::map<RankingTypes, std::map<std::string, std::vector<BasicRanking>>> _allRankings;
    ZundLogController _logController{ZundLogLevels::Log, "RankingController"};
};

}  // namespace tandix
