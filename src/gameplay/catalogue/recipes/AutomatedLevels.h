#pragma once

#include <vector>

namespace tandix {

/// Pairs a level number with the number of a generated level.
struct AutomatedLevel {
    int LevelId = 0;
    int AutomatedLevelId = 0;
};

struct AutomatedLevels {
    std::vector<AutomatedLevel> AutomatedLevelsList;
};

}  // namespace tandix
