#include <span>

#include "events/battle_pass/BattlePassController.h"

namespace tandix {
namespace {

constexpr int BonusBankGold = 100;

ItemRewards RewardAt(std::span<const ItemRewards> track, int tier) {
    if (tier < 1 || tier > std::ssize(track)) return {};
    return track[tier - 1];
}

}  // namespace

ItemRewards BattlePassController::GetAppropriateBattlePassFreeReward(int rewardIndex) const {
    using enum PowerUpTypes;
    // Gold, minutes of infinite lives, boosters.
    static const ItemRewards track[] = {
        {0, 0, {{Hint, 1}}},
        {0, 0, {{Magnet, 1}}},
        {0, 0, {{FreezeTime, 1}}},
        {35, 0, {}},
        {0, 0, {{Hint, 2}}},
        {0, 30, {{Hint, 1}}},
        {0, 0, {{Magnet, 1}}},
        {0, 0, {{Hint, 2}}},
        {0, 0, {{FreezeTime, 1}}},
        {0, 60, {}},
        {25, 0, {{Hint, 1}, {FreezeTime, 1}}},
        {0, 0, {{Magnet, 1}}},
        {50, 0, {}},
        {0, 30, {}},
        {0, 0, {{Hint, 1}}},
        {0, 0, {{FreezeTime, 2}, {Magnet, 2}}},
        {0, 0, {{ExtraTime, 1}}},
        {60, 0, {}},
        {0, 0, {{Hint, 1}}},
        {0, 0, {{Magnet, 1}}},
        {0, 0, {{Hint, 1}, {FreezeTime, 1}, {ExtraTime, 1}}},
        {0, 45, {}},
        {0, 0, {{Hint, 1}}},
        {0, 0, {{ExtraTime, 1}}},
        {0, 0, {{FreezeTime, 1}}},
        {0, 30, {{Hint, 1}, {FreezeTime, 1}}},
        {0, 0, {{Hint, 1}}},
        {100, 0, {}},
        {0, 0, {{FreezeTime, 2}}},
        {0, 0, {{Hint, 2}}},
        {0, 0, {{Hint, 5}, {FreezeTime, 5}, {Magnet, 5}, {ExtraTime, 5}}},
    };
    return RewardAt(track, rewardIndex);
}

ItemRewards BattlePassController::GetAppropriateBattlePassPremiumReward(int rewardIndex) const {
    using enum PowerUpTypes;
    // Gold, minutes of infinite lives, boosters.
    static const ItemRewards track[] = {
        {0, 0, {}},
        {0, 15, {}},
        {0, 0, {{Hint, 1}}},
        {0, 0, {{Magnet, 1}}},
        {0, 0, {{ExtraTime, 1}}},
        {100, 0, {{Hint, 2}, {ExtraTime, 2}}},
        {0, 0, {{FreezeTime, 2}}},
        {0, 0, {{Magnet, 2}}},
        {0, 0, {{ExtraTime, 2}}},
        {0, 0, {{Hint, 2}}},
        {150, 0, {{Magnet, 1}, {ExtraTime, 1}}},
        {0, 0, {{FreezeTime, 2}}},
        {0, 0, {{Magnet, 2}}},
        {200, 0, {}},
        {0, 0, {{Hint, 3}}},
        {200, 120, {{ExtraTime, 2}}},
        {0, 0, {{Hint, 3}}},
        {0, 240, {}},
        {0, 0, {{Magnet, 3}}},
        {0, 0, {{ExtraTime, 3}}},
        {250, 0, {{Hint, 3}, {Magnet, 3}, {ExtraTime, 3}}},
        {0, 0, {{FreezeTime, 3}}},
        {0, 0, {{Magnet, 3}}},
        {0, 120, {}},
        {0, 0, {{ExtraTime, 2}}},
        {400, 240, {{Magnet, 3}, {ExtraTime, 3}}},
        {0, 0, {{Hint, 5}}},
        {0, 0, {{Magnet, 3}}},
        {0, 0, {{ExtraTime, 3}}},
        {0, 360, {}},
        {500, 0, {{Magnet, 10}, {ExtraTime, 10}}},
    };
    return RewardAt(track, rewardIndex);
}

ItemRewards BattlePassController::GetBattlePassBonusBankReward() const {
    return {BonusBankGold, 0, {}};
}

}  // namespace tandix
