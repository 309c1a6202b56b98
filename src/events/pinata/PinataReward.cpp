#include "events/pinata/PinataReward.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/ControllerManager.h"
#include "liveops/common/GameReward.h"

namespace tandix {
namespace {

constexpr std::array<std::string_view, 9> Names = {
    "Hint",          "FreezeTime",     "Magnet", "ExtraTime", "Gold", "LifeReward", "InfiniteLifeRewardMinutes",
    "SkipItsAmount", "AdBlockDuration"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<PinataRewardType> ParsePinataRewardType(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (SameIgnoringCase(Names[i], name)) return static_cast<PinataRewardType>(i + 1);
    return std::nullopt;
}

std::string_view ToString(PinataRewardType type) {
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < static_cast<int>(Names.size()) ? Names[index] : "Unknown";
}

// The pinata's types are numbered as the live layer's rewards, whose grant serves both.
static_assert(static_cast<int>(PinataRewardType::Hint) == static_cast<int>(RewardType::Hint) &&
              static_cast<int>(PinataRewardType::AdBlockDuration) == static_cast<int>(RewardType::AdBlockDuration));

void PinataReward::GiveReward(const std::string& source) const {
    GameReward{Amount, static_cast<RewardType>(Type)}.GiveReward(source, *Controllers().RewardController);
}

std::vector<PinataReward> MergeByType(const std::vector<PinataReward>& rewards) {
    std::vector<PinataReward> merged;
    for (const PinataReward& reward : rewards) {
        const auto same = std::ranges::find(merged, reward.Type, &PinataReward::Type);
        if (same == merged.end())
            merged.push_back(reward);
        else
            same->Amount += reward.Amount;
    }
    return merged;
}

}  // namespace tandix
