#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "liveops/common/GameReward.h"

namespace tandix {

/// The type of that name, in any case; nothing for a name that is not a type.
std::optional<RewardType> ParseRewardType(std::string_view name);
std::string_view ToString(RewardType type);

/// Grants each reward through the economy, reported under `source`; the list itself is left as it was.
void GiveRewards(const std::vector<GameReward>& rewards, const std::string& source);

/// One entry per type, in the order the types first come, with the amounts of each type summed.
std::vector<GameReward> MergeByType(const std::vector<GameReward>& rewards);

}  // namespace tandix
