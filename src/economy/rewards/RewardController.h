#pragma once

#include <string>

#include "economy/rewards/ChestTypes.h"
#include "economy/rewards/ItemRewards.h"
#include "economy/rewards/RewardRecords.h"
#include "platform/runtime/Component.h"

namespace tandix {

struct SeasonalEventReward;

/// Turns descriptions of rewards into changes of the player record. `Calculate...` says what a source gives and changes
/// nothing; `Claim...` grants, and is called exactly once per reward.
class RewardController : public Component {
public:
    ItemRewards CalculateQuestRewardChest() const;
    ItemRewards CalculateQuestChestRVRewards() const;
    FlyingChestReward CalculateFlyingChestReward() const;
    ItemRewards CalculateBattlePassRVRewards(ChestTypes chestType) const;
    SubscriptionReward CalculateSubscriptionReward() const;
    ItemRewards CalculateGuildStarChestReward() const;
    DailyReward CalculateDailyReward(int dayIndex) const;
    EndlessTreasureReward CalculateEndlessTreasureReward(int rewardIndex) const;
    ItemRewards CalculateBattlePassFreeReward(int rewardIndex) const;
    ItemRewards CalculateBattlePassPremiumReward(int rewardIndex) const;
    ItemRewards CalculateBattlePassBonusBankReward() const;
    IncrementalOfferReward CalculateIncrementalOfferReward(IncrementalOfferTypes type) const;
    /// What buying the product would give at this moment.
    PurchaseReward CalculatePurchaseReward(ProductTypes productType) const;
    /// Adds the dearest booster that the chest points can pay for, if any, and answers the points left.
    int AddBoosterReward(ItemRewards& reward, int remainingValue) const;

    void ClaimQuestRewardChest(const ItemRewards& chestReward, const std::string& type);
    /// A product that was bought before gets only its lasting effects back, and no amounts.
    void ClaimPurchaseReward(const PurchaseReward& purchaseReward, bool isAlreadyPurchased);
    void ClaimSubscriptionReward(const SubscriptionReward& reward);
    void ClaimTournamentReward(const TournamentReward& reward);
    void ClaimGuildStarChestReward(const ItemRewards& reward);
    void ClaimGuildTournamentReward(const GuildTournamentReward& reward);
    void ClaimFlyingChestReward(const FlyingChestReward& reward);
    void ClaimDailyReward(const DailyReward& reward);
    void ClaimEndlessTreasureReward(const EndlessTreasureReward& reward);
    void ClaimBattlePassReward(const ItemRewards& itemRewards, const std::string& battlePassId);
    void ClaimWheelOfFortuneReward(const WheelOfFortuneReward& reward);
    void ClaimIncrementalOfferReward(const IncrementalOfferReward& reward);
    /// A sticker is only reported here and by the seasonal grant: the event itself hands it over.
    void ClaimCyclicEventRewards(const ItemRewards& rewards, const std::string& eventName);
    void ClaimSeasonalEventReward(const std::string& eventID, const SeasonalEventReward& eventReward,
                                  bool doubleReward);
};

}  // namespace tandix
