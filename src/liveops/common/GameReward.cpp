#include "liveops/common/GameReward.h"

#include "economy/rewards/Grant.h"
#include "economy/rewards/ItemRewards.h"
#include "economy/rewards/RewardController.h"

namespace tandix {

ItemRewards GameReward::ConvertToItemRewards() {
    ItemRewards rewards;
    Amount = Amount > 1 ? Amount : 1;
    switch (RewardType) {
        case tandix::RewardType::Hint: rewards.PowerUpRewardList.push_back({PowerUpTypes::Hint, Amount}); break;
        case tandix::RewardType::FreezeTime:
            rewards.PowerUpRewardList.push_back({PowerUpTypes::FreezeTime, Amount});
            break;
        case tandix::RewardType::Magnet: rewards.PowerUpRewardList.push_back({PowerUpTypes::Magnet, Amount}); break;
        case tandix::RewardType::ExtraTime:
            rewards.PowerUpRewardList.push_back({PowerUpTypes::ExtraTime, Amount});
            break;
        case tandix::RewardType::Gold: rewards.GoldRewardAmount = Amount; break;
        case tandix::RewardType::LifeReward: rewards.LifeRewardAmount = Amount; break;
        case tandix::RewardType::InfiniteLifeRewardMinutes: rewards.InfiniteLifeRewardMinutes = Amount; break;
        case tandix::RewardType::SkipItsAmount: rewards.SkipItsAmount = Amount; break;
        case tandix::RewardType::AdBlockDuration: rewards.AdBlockDuration = Amount; break;
        default: break;
    }
    return rewards;
}

// The quest chest's grant would drop skip-its and ad-free time, which the bundle carries: both are granted here,
// as the rotating events grant them, so that a reward that is shown is also received.
void GameReward::GiveReward(const std::string& source, RewardController& /*rewardController*/) {
    const ItemRewards rewards = ConvertToItemRewards();
    Grant grant;
    grant.Lives(rewards.LifeRewardAmount)
        .InfiniteLives(rewards.InfiniteLifeRewardMinutes)
        .Gold(rewards.GoldRewardAmount)
        .SkipIts(rewards.SkipItsAmount)
        .AdFreeMinutes(rewards.AdBlockDuration)
        .Boosters(rewards.PowerUpRewardList, Grant::Route::Direct);
    grant.Report(source);
}

}  // namespace tandix
