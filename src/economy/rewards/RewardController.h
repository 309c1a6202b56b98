#pragma once

#include <string>

#include "core/events/Observable.h"
#include "economy/rewards/ChestTypes.h"
#include "economy/rewards/ItemRewards.h"
#include "economy/rewards/RewardRecords.h"
#include "economy/rewards/SeasonalEventReward.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// Turns descriptions of rewards into changes of the player record. `Calculate...` says what a source gives and changes
/// nothing; `Claim...` grants, and is called exactly once per reward.
class RewardController : public Component {
public:
    // The events that sell through the store answer and hear their part of a purchase here. They are joined to this
    // controller as the controllers are wired.

    /// How many saga map items its offer gives.
    Observable<int> SagaMapItemsPerOffer{ObserverType::Callback};
    /// What a seasonal bundle gives.
    Observable<ProductTypes, SeasonalEventIAPBundleDTO> SeasonalBundle;
    /// Inside the claim of a purchase, after its gold, lives, skip-its and ad-free time: the saga map items it gives.
    Event<int> OnSagaMapItemsPurchased;
    /// Next in the claim: a seasonal bundle was bought, whichever screen sold it, also when it is verified after that
    /// screen closed.
    Event<ProductTypes> OnSeasonalBundlePurchased;

    ItemRewards CalculateQuestRewardChest() const;
    ItemRewards CalculateQuestChestRVRewards() const;
    FlyingChestReward CalculateFlyingChestReward() const;
    ItemRewards CalculateBattlePassRVRewards(ChestTypes chestType) const;
    SubscriptionReward CalculateSubscriptionReward() const;
    ItemRewards CalculateGuildStarChestReward() const;
    // These five ask the feature that keeps the table, and are defined beside it: the daily reward in
    // liveops/daily_reward/, the endless treasure and the pass in events/.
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
