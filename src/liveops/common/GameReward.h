#pragma once

#include <string>

namespace tandix {

class RewardController;
struct ItemRewards;

/// Stored and compared as its number. 1 to 4 are spelled as the boosters they give.
enum class RewardType {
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

/// One reward of a live-op state machine's configuration.
struct GameReward {
    int Amount = 0;
    tandix::RewardType RewardType = tandix::RewardType::Gold;

    /// Amounts below 1 count as 1, and the record keeps the raised amount. A type outside 1 to 9 gives nothing.
    ItemRewards ConvertToItemRewards();
    /// Grants the reward and reports it under `source`. Skip-its and ad-free minutes are granted as well.
    void GiveReward(const std::string& source, RewardController& rewardController);
};

/// The first element for which `predicate` holds, or the element type's default; the collection is walked once.
template <class Collection, class Predicate>
auto FirstOrDefaultWithForLoop(const Collection& collection, Predicate predicate) {
    using Element = std::decay_t<decltype(*std::begin(collection))>;
    for (const auto& element : collection) {
        if (predicate(element)) return Element(element);
    }
    return Element{};
}

}  // namespace tandix
