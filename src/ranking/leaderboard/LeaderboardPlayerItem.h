#pragma once

#include <string>

namespace tandix {

/// What a row of the player leaderboard tells of its player, as the profile card reads it.
struct LeaderboardPlayerItem {
    int Rank = 0;
    std::string UserId;
    std::string UserName;
    std::string TeamId;
    std::string TeamName;
    std::string CountryCode;
    bool IsMe = false;
    bool IsPro = false;
};

}  // namespace tandix
