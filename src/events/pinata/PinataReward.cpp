/*
 * Maps reward types to names and back through one table, folds a reward list into one entry per
 * type, and pays a list out through the reward controller.
 */
#include "events/pinata/PinataReward.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/ControllerManager.h"

namespace tandix {
namespace {

// The order is fixed by the enum: the name at index i stands for the type of value i + 1, so
// "Hint" is 1 and "AdBlockDuration" is 9.
constexpr std::array<std::string_view, 9> Names = {
    "Hint",          "FreezeTime",     "Magnet", "ExtraTime", "Gold", "LifeReward", "InfiniteLifeRewardMinutes",
    "SkipItsAmount", "AdBlockDuration"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<RewardType> ParseRewardType(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (SameIgnoringCase(Names[i], name)) return static_cast<RewardType>(i + 1);
    return std::nullopt;
}

std::string_view ToString(RewardType type) {
    // Undoes the + 1 of ParseRewardType; a type of value 0 gives -1 and so "Unknown".
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < static_cast<int>(Names.size()) ? Names[index] : "Unknown";
}

void GiveRewards(const std::vector<GameReward>& rewards, const std::string& source) {
    // Each reward is a copy, so the call cannot alter the caller's list.
    for (GameReward reward : rewards) reward.GiveReward(source, *Controllers().RewardController);
}

std::vector<GameReward> MergeByType(const std::vector<GameReward>& rewards) {
    std::vector<GameReward> merged;
    for (const GameReward& reward : rewards) {
        // Gold 50, Hint 1, Gold 30 becomes Gold 80, Hint 1.
        const auto same = std::ranges::find(merged, reward.RewardType, &GameReward::RewardType);
        if (same == merged.end())
            merged.push_back(reward);
        else
            same->Amount += reward.Amount;
    }
    return merged;
}

}  // namespace tandix
