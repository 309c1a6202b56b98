/*
 * Plain records that carry amounts from a source of rewards to the code that uses them, with
 * defaults that mean nothing is given. PurchaseReward is the widest: CalculatePurchaseReward fills
 * it in, and ListRewards turns it into pictures and texts.
 */
#pragma once

#include <optional>
#include <vector>

#include "player/network/wire/ProductTypes.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {

// What each source of rewards can give.

struct DailyReward {
    int GoldRewardAmount = 0;
    std::vector<PowerUpDTO> PowerUpRewardList;
};

struct EndlessTreasureReward {
    int GoldRewardAmount = 0;
    int InfiniteLifeRewardMinutes = 0;
    std::vector<PowerUpDTO> PowerUpRewardList;
};

struct FlyingChestReward {
    int LifeRewardAmount = 0;
    int GoldRewardAmount = 0;
    std::vector<PowerUpDTO> PowerUpRewardList;
};

struct GiftBoxReward {
    int GoldRewardAmount = 0;
    // The member bears the name of its type, so the struct keyword is needed to name the type; it
    // also spares this header the type's definition. Null means no skin.
    const struct SkinConfig* SkinConfig = nullptr;
};

struct GuildStarChestReward {
    int LifeRewardAmount = 0;
    int GoldRewardAmount = 0;
    std::vector<PowerUpDTO> PowerUpRewardList;
};

struct GuildTournamentReward {
    int GoldRewardAmount = 0;
};

struct IncrementalOfferReward {
    int GoldRewardAmount = 0;
    int InfiniteLifeRewardMinutes = 0;
    std::vector<PowerUpDTO> PowerUpRewardList;
};

struct SubscriptionReward {
    int InfiniteLifeRewardMinutes = 0;
    int GoldRewardAmount = 0;
};

struct TournamentReward {
    int ProPassAmount = 0;
    int GoldRewardAmount = 0;
    // Empty when no booster is given. Unlike the lists above, it can hold only one kind.
    std::optional<PowerUpDTO> PowerUpReward;
};

struct WheelOfFortuneReward {
    int GoldRewardAmount = 0;
    int InfiniteLifeRewardMinutes = 0;
    std::optional<PowerUpDTO> PowerUpReward;
};

/// Handed to every listener of a finished purchase.
struct PurchaseReward {
    ProductTypes ProductType{};
    bool IsRemoveAds = false;
    bool IsRemoveAdsSubscription = false;
    bool IsBeginnerBundlePurchased = false;
    bool IsPiggyBankPurchased = false;
    int GoldRewardAmount = 0;
    int LifeRewardAmount = 0;
    int InfiniteLifeRewardMinutes = 0;
    int SkipItsRewardAmount = 0;
    int AdBlockRewardDuration = 0;  // seconds
    int SagaMapItemRewardAmount = 0;
    SubscriptionTypes SubscriptionType = SubscriptionTypes::None;
    // May hold entries of amount 0, because bundles list all four kinds whatever their amounts;
    // ListRewards leaves those out when it shows the reward.
    std::vector<PowerUpDTO> PowerUpRewardList;
};

}  // namespace tandix
