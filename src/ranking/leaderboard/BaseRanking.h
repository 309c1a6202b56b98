#pragma once

#include <string>

namespace tandix {

// One row of a leaderboard.
struct BaseRanking {
    std::string UserId;
    std::string Nickname;
    std::string CountryCode;
    std::string TeamId;
    int CurrentLevel = 0;
    int HighScore = 0;
    int Rank = 0;
};

struct BasicRanking : BaseRanking {};

}  // namespace tandix
