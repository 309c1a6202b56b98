/*
 * Grants calculated rewards to the player, building the claims on the steps of Grant. Claims
 * differ in whether infinite lives come with a refill, whether boosters take the Store or the
 * Direct route, and how analytics hears of them: by a Report at the end, by a gold source passed
 * to Gold, or by neither. Purchases and seasonal rewards also work on the player record directly
 * and have helpers of their own.
 */
#include "ads/AdvertisementController.h"
#include "ads/ad_block/AdBlockController.h"
#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "economy/rewards/Grant.h"
#include "economy/rewards/RewardController.h"
#include "economy/subscription/SubscriptionController.h"
#include "platform/runtime/Saturating.h"
#include "player/record/UserController.h"

namespace tandix {

namespace {

using enum Grant::Route;

// Returned by value because the chain ends in a reference to a temporary. A caller that goes on to
// Report passes "none" as the source, or the gold would be reported twice.
Grant GrantChest(const ItemRewards& chest, const std::string& goldSource) {
    return Grant()
        .Lives(chest.LifeRewardAmount)
        .InfiniteLives(chest.InfiniteLifeRewardMinutes)
        .Gold(chest.GoldRewardAmount, goldSource)
        .Boosters(chest.PowerUpRewardList, Direct);
}

/// A step of a reward track: the pass, the endless treasure or the offer ladder.
template <class Step>
Grant GrantStep(const Step& step) {
    // Fits a type with these three fields. Other goods in the step, such as the lives of an
    // ItemRewards, are not read.
    return Grant()
        .InfiniteLives(step.InfiniteLifeRewardMinutes)
        .Gold(step.GoldRewardAmount)
        .Boosters(step.PowerUpRewardList, Store);
}

// Runs for restored purchases as well, so it sets flags and adds no amounts.
void GrantLastingEffects(const PurchaseReward& reward) {
    UserController& player = *Controllers().UserController;
    if (reward.IsRemoveAds) player.SetAdsRemoved(true);
    if (reward.IsRemoveAdsSubscription) player.SetAdsRemovedSubscription(true);
    if (reward.IsRemoveAds || reward.IsRemoveAdsSubscription) Controllers().AdvertisementController()->DestroyBanner();
    if (reward.IsBeginnerBundlePurchased) player.SetBeginnerBundlePurchased(true);
}

// Not run for a product bought before. Boosters are left to ClaimPurchaseReward, which grants them
// after the subscription step.
void GrantPurchasedAmounts(const RewardController& rewards, const PurchaseReward& reward) {
    UserController& player = *Controllers().UserController;
    if (reward.IsPiggyBankPurchased) {
        player.ResetPiggyBankCollectedGoldCount();
        player.SetIsAutomaticPiggyBankShowAvailable(false);
    }
    Grant().Gold(reward.GoldRewardAmount);
    // Bought gold is also counted in a total of its own, besides the grant above.
    if (reward.GoldRewardAmount > 0) player.AddPurchasedTotalGoldCount(reward.GoldRewardAmount);
    Grant()
        .Lives(reward.LifeRewardAmount)
        .InfiniteLives(reward.InfiniteLifeRewardMinutes)
        .SkipIts(reward.SkipItsRewardAmount);
    if (reward.AdBlockRewardDuration > 0) {
        // Passed on as it is, unlike in AdFreeMinutes, which converts from minutes first. The time
        // is added before ad blocking is set up, so that the setup can find it.
        player.AddAdBlockTime(reward.AdBlockRewardDuration);
        Controllers().AdBlockController->SetupAdBlocking();
    }
    if (reward.SagaMapItemRewardAmount > 0) rewards.OnSagaMapItemsPurchased.Raise(reward.SagaMapItemRewardAmount);
    // Relies on the seasonal products standing together in the enumeration; another product placed
    // between the two ends would also raise the event.
    if (reward.ProductType >= ProductTypes::SeasonalEvent1 && reward.ProductType <= ProductTypes::SeasonalEvent7)
        rewards.OnSeasonalBundlePurchased.Raise(reward.ProductType);
}

void GrantSeasonalReward(const std::string& eventID, const SeasonalEventRewardBase& reward, bool isDoubled) {
    // The wide factor lets a product exceed an int before Saturate brings it back; 30 gold doubles
    // to 60. Infinite minutes, the match item and the sticker are not doubled.
    const std::int64_t factor = isDoubled ? 2 : 1;
    const int gold = Saturate(reward.GoldRewardAmount * factor);
    Grant grant;
    // Listed by hand, since no step of Grant hands over a sticker.
    if (!reward.StickerID.empty()) grant.received.AddItem(reward.StickerID, "sticker", 1);
    grant.InfiniteLives(reward.InfiniteLifeRewardMinutes).Gold(gold);
    for (const PowerUpDTO& booster : reward.PowerUpRewardList) {
        grant.Booster({booster.powerUpType, Saturate(booster.powerUpAmount * factor)}, Direct);
    }
    if (reward.HasMatchItemReward) {
        Controllers().UserController->AddItemTypeToEventItemInventory(reward.EventMatchItem);
        grant.received.AddItem(ToString(reward.EventMatchItem), "matchItem", 1);
    }
    if (isDoubled) {
        Controllers().AnalyticsController->RewardVideoCollect(
            "EventReward2x", Controllers().AdvertisementController()->LastLoadedRewardedVideoNetworkName,
            DescribeRewards({gold, 0, reward.PowerUpRewardList}));
    }
    grant.Report(eventID);
}

}  // namespace

void RewardController::ClaimQuestRewardChest(const ItemRewards& chestReward, const std::string& type) {
    GrantChest(chestReward, "none").Report(type);
}

void RewardController::ClaimPurchaseReward(const PurchaseReward& purchaseReward, bool isAlreadyPurchased) {
    GrantLastingEffects(purchaseReward);
    if (!isAlreadyPurchased) GrantPurchasedAmounts(*this, purchaseReward);
    // Also reached for a restored purchase, so that its subscription is started too.
    if (purchaseReward.SubscriptionType != SubscriptionTypes::None) {
        Controllers().SubscriptionController->StartSubscription(purchaseReward.ProductType);
    }
    if (!isAlreadyPurchased) Grant().Boosters(purchaseReward.PowerUpRewardList, Store);
}

void RewardController::ClaimSubscriptionReward(const SubscriptionReward& reward) {
    Grant().InfiniteLives(reward.InfiniteLifeRewardMinutes, Grant::Refill::Yes).Gold(reward.GoldRewardAmount);
}

void RewardController::ClaimTournamentReward(const TournamentReward& reward) {
    // An absent booster becomes an empty PowerUpDTO, which the Booster step skips, so the chain
    // needs no branch.
    Grant()
        .Gold(reward.GoldRewardAmount)
        .Booster(reward.PowerUpReward.value_or(PowerUpDTO{}), Direct)
        .Report("star_tournament");
}

void RewardController::ClaimGuildStarChestReward(const ItemRewards& reward) {
    GrantChest(reward, "guild_star_chest");
}

void RewardController::ClaimGuildTournamentReward(const GuildTournamentReward& reward) {
    Grant().Gold(reward.GoldRewardAmount, "guild_tournament");
}

void RewardController::ClaimFlyingChestReward(const FlyingChestReward& reward) {
    Grant().Lives(reward.LifeRewardAmount).Gold(reward.GoldRewardAmount).Boosters(reward.PowerUpRewardList, Store);
}

void RewardController::ClaimDailyReward(const DailyReward& reward) {
    Grant().Gold(reward.GoldRewardAmount).Boosters(reward.PowerUpRewardList, Store);
}

void RewardController::ClaimEndlessTreasureReward(const EndlessTreasureReward& reward) {
    GrantStep(reward);
}

void RewardController::ClaimBattlePassReward(const ItemRewards& itemRewards, const std::string& battlePassId) {
    GrantStep(itemRewards).Report("TandixPass_" + battlePassId);
}

void RewardController::ClaimWheelOfFortuneReward(const WheelOfFortuneReward& reward) {
    Grant()
        .InfiniteLives(reward.InfiniteLifeRewardMinutes)
        .Gold(reward.GoldRewardAmount)
        .Booster(reward.PowerUpReward.value_or(PowerUpDTO{}), Direct)
        .Report("spin_wheel");
}

void RewardController::ClaimIncrementalOfferReward(const IncrementalOfferReward& reward) {
    GrantStep(reward);
}

void RewardController::ClaimCyclicEventRewards(const ItemRewards& rewards, const std::string& eventName) {
    // Named instead of chained to the end, because the sticker has to enter the list before Report
    // sends it.
    Grant grant;
    grant.InfiniteLives(rewards.InfiniteLifeRewardMinutes, Grant::Refill::Yes)
        .Gold(rewards.GoldRewardAmount)
        .SkipIts(rewards.SkipItsAmount)
        .AdFreeMinutes(rewards.AdBlockDuration)
        .Boosters(rewards.PowerUpRewardList, Direct);
    if (rewards.HasStickerReward()) grant.received.AddItem(rewards.StickerID, "stickerId", 1);
    grant.Report(eventName + " Event Rewards");
}

void RewardController::ClaimSeasonalEventReward(const std::string& eventID, const SeasonalEventReward& eventReward,
                                                bool doubleReward) {
    // The main and the additional rewards are granted and reported one by one under the same id:
    // two additional ones make three reports, and doubling applies to each.
    GrantSeasonalReward(eventID, eventReward, doubleReward);
    for (const SeasonalEventRewardBase& reward : eventReward.additionalRewards) {
        GrantSeasonalReward(eventID, reward, doubleReward);
    }
}

}  // namespace tandix
