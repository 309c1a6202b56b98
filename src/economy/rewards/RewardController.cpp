/*
 * Works out what several reward sources give, from config prices, the player's level, unlocked
 * boosters and chance, without changing the player record. The quest chest turns a roll into
 * points, spends them on up to two boosters through AddBoosterReward and pays the rest as gold.
 * Random results differ from call to call, so a reward that was shown has to be kept for its
 * claim.
 */
#include "economy/rewards/RewardController.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/config/QuestChestDTO.h"
#include "core/util/CommonUtil.h"
#include "economy/boosters/PowerUpController.h"
#include "economy/offers/IncrementalOfferController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Saturating.h"
#include "player/record/UserController.h"

namespace tandix {

using enum PowerUpTypes;

ItemRewards RewardController::CalculateQuestRewardChest() const {
    constexpr std::int64_t PointsPerRoll = 10;
    const QuestChestDTO& config = *Controllers().ConfigController->QuestChestConfig;
    const int roll = Random::Range(config.minValue, config.maxValue);
    Log::Warning("Roll Value: {}", roll);

    ItemRewards chest;
    // The inner call buys first and the outer one spends what is left. With prices 30, 20, 15 and
    // 10, a roll of 5 gives 50 points: 30 goes, then 15, and 5 remain as gold.
    const int pointsLeft = AddBoosterReward(chest, AddBoosterReward(chest, Saturate(roll * PointsPerRoll)));
    chest.GoldRewardAmount = std::max(0, pointsLeft);
    return chest;
}

int RewardController::AddBoosterReward(ItemRewards& reward, int remainingValue) const {
    constexpr int PointsKeptForGold = 2;
    const QuestChestDTO& config = *Controllers().ConfigController->QuestChestConfig;
    const std::pair<PowerUpTypes, int> prices[] = {{ExtraTime, config.timerValue},
                                                   {Magnet, config.magnetValue},
                                                   {FreezeTime, config.freezeValue},
                                                   {Hint, config.hintValue}};
    std::pair<PowerUpTypes, int> best{Hint, 0};
    std::int64_t smallestRest = 10000;
    for (const auto& candidate : prices) {
        // Two points must survive the purchase, so 20 points cannot pay a price of 20. The wide
        // type keeps the subtraction from overflowing.
        const std::int64_t rest = std::int64_t{remainingValue} - PointsKeptForGold - candidate.second;
        // Of equal prices the earlier in the table wins, and a rest of 10000 or more is not
        // accepted.
        if (rest < 0 || rest >= smallestRest) continue;
        smallestRest = rest;
        best = candidate;
    }
    const auto [type, price] = best;
    // Still 0 when no candidate fitted; the points then come back untouched.
    if (price < 1) return remainingValue;
    reward.PowerUpRewardList.push_back({type, 1});
    return remainingValue - price;
}

ItemRewards RewardController::CalculateQuestChestRVRewards() const {
    return {5, 0, {{Random::Value() > 0.5f ? FreezeTime : Hint, 1}}};
}

FlyingChestReward RewardController::CalculateFlyingChestReward() const {
    const int level = Controllers().UserController->GetUserLevel();
    if (level < 5) return {.GoldRewardAmount = 10};
    // Levels 5 to 9 get a Hint without a draw; from 10 on chance decides.
    return {.PowerUpRewardList = {{level < 10 || Random::Value() < 0.5f ? Hint : FreezeTime, 1}}};
}

ItemRewards RewardController::CalculateBattlePassRVRewards(ChestTypes chestType) const {
    const bool isFree = chestType == ChestTypes::BattlePassFree;
    ItemRewards bonus(isFree ? Random::Range(5, 10) : Random::Range(10, 18), 0, {});
    std::vector<PowerUpTypes> unlocked = Controllers().PowerUpController->GetUnlockedPowerUpTypesList();
    if (unlocked.size() < 2) return bonus;
    for (int draw = 0; draw < (isFree ? 1 : 2); ++draw) {
        // Each draw uses the whole list again, so a premium chest may draw one type twice, which
        // AddRewards merges into an amount of 2.
        CommonUtil::ShuffleList(unlocked);
        bonus.AddRewards({0, 0, {{unlocked.front(), 1}}});
    }
    return bonus;
}

SubscriptionReward RewardController::CalculateSubscriptionReward() const {
    return {.InfiniteLifeRewardMinutes = 60, .GoldRewardAmount = 200};
}

ItemRewards RewardController::CalculateGuildStarChestReward() const {
    return {0, 250, {{Hint, 5}, {FreezeTime, 5}}};
}

IncrementalOfferReward RewardController::CalculateIncrementalOfferReward(IncrementalOfferTypes type) const {
    return Controllers().IncrementalOfferController->GetAppropriateIncrementalOfferReward(type);
}

}  // namespace tandix
