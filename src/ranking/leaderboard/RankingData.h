/*
 * Gives cached leaderboards their JSON shape: a list of boards, each pairing a type string with
 * its player rows under the keys named in Fields.
 */
#pragma once

#include <string>
#include <vector>

#include "player/network/wire/RankingRecords.h"

namespace tandix {

// A leaderboard as it is cached.
struct RankingData {
    std::string leaderboardType;
    std::vector<PlayerDTO> leaderboard;

    void Fields(json::Fields& f) { f("leaderboardType", leaderboardType)("leaderboard", leaderboard); }
};

struct AllRankingData {
    std::vector<RankingData> leaderboards;

    void Fields(json::Fields& f) { f("leaderboards", leaderboards); }
};

}  // namespace tandix
