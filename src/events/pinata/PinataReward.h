#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandix {

/// What a pinata gives; stored and compared as its number. 1 to 4 are the boosters of those numbers.
enum class PinataRewardType {
    Hint = 1,
    FreezeTime,
    Magnet,
    ExtraTime,
    Gold,
    LifeReward,
    InfiniteLifeRewardMinutes,
    SkipItsAmount,
    AdBlockDuration
};

/// The type of that name, in any case; nothing for a name that is not a type.
std::optional<PinataRewardType> ParsePinataRewardType(std::string_view name);
std::string_view ToString(PinataRewardType type);

struct PinataReward {
    int Amount = 0;
    PinataRewardType Type = PinataRewardType::Gold;

    /// Through the economy's grants, reported under `source`. An amount below 1 gives 1.
    void GiveReward(const std::string& source) const;
};

/// One entry per type, in the order the types first come, with the amounts of each type summed.
std::vector<PinataReward> MergeByType(const std::vector<PinataReward>& rewards);

}  // namespace tandix
