/*
 * Numbers the chest kinds from 1 and names them.
 */
#pragma once

#include <cstdint>
#include <string>

namespace tandix {

enum class ChestTypes : std::uint8_t { ReachLevel = 1, CollectStar, BattlePassFree, BattlePassPremium, Team };

inline std::string ToString(ChestTypes type) {
    // Same order as the enumerators: Team is 5 and reads index 4.
    constexpr const char* Names[] = {"ReachLevel", "CollectStar", "BattlePassFree", "BattlePassPremium", "Team"};
    return Names[static_cast<int>(type) - 1];
}

}  // namespace tandix
