/*
 * Turns a product id into the reward that a purchase of it gives. CalculatePurchaseReward leaves
 * the club offers to their own config; for other products it asks FindGoods for gold,
 * infinite-life minutes and boosters, then fills in what depends on the kind of product, such as
 * ad removal, the subscription plan or skip-its. FindGoods tries the fixed table first and only
 * then the products whose goods come from config, the player's record or an event. Some amounts
 * are read from the player's state at the moment of the call, so calling again after that state
 * has changed can give another result.
 */
#include "ads/ad_block/AdBlockController.h"
#include "ads/interstitial/InterstitialController.h"
#include "ads/skip_its/SkipItsController.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "economy/offers/SpecialOfferController.h"
#include "economy/rewards/RewardController.h"
#include "economy/subscription/TandixClubDTO.h"
#include "platform/runtime/Saturating.h"
#include "player/record/UserController.h"

namespace tandix {

namespace {

using enum ProductTypes;

constexpr int RemoveAdsBonusGold = 200;

struct Boosters {
    int hint = 0, freeze = 0, magnet = 0, extraTime = 0;
    bool everyKind = false;  // all four entries are listed, whatever their amounts
};

// With everyKind set, a count of 0 still makes ToList return four entries of 0, whereas Boosters
// left at its defaults gives an empty list.
constexpr Boosters Each(int count) {
    return {count, count, count, count, true};
}

struct Goods {
    ProductTypes product;
    int gold = 0;
    int infiniteMinutes = 0;
    Boosters boosters{};
};

// Rows read product, gold, infinite-life minutes, boosters: BeginnerBundle gives 200 gold, 60
// minutes and five of each booster. FindGoods looks here before it tries any other rule, so a
// product with a row never reaches the config lookups.
constexpr Goods FixedGoods[] = {
    {Gold1, 100},
    {Gold5, 550},
    {Gold10, 1150},
    {Gold30, 3600},
    {Gold150, 150},
    {Gold500, 500},
    {Gold1000, 1000},
    {Gold2000, 2000},
    {Gold4000, 4000},
    {Gold8000, 8000},
    {BeginnerBundle, 200, 60, Each(5)},
    {MasterBundle, 500, 0, Each(5)},
    {SuperBundle, 1000, 0, Each(10)},
    {MegaBundle, 2000, 360, Each(20)},
    {GiantBundle, 4000, 720, Each(40)},
    {LegendaryBundle, 8000, 1440, Each(80)},
    {RemoveAdsOffer, RemoveAdsBonusGold},
    {RemoveAdsOffer2, RemoveAdsBonusGold},
    {SpecialDayOffer, 1000, 2880, Each(10)},
    {EndlessTreasure1, 300, 240, {.hint = 3, .freeze = 3}},
    {EndlessTreasure2, 700, 0, {.hint = 2, .freeze = 2}},
    {EndlessTreasure3, 800, 0, {.hint = 5, .freeze = 5, .magnet = 5}},
    {EndlessTreasure4, 500, 720, {.magnet = 5, .extraTime = 5}},
    {EndlessTreasure5, 1000, 0, {.hint = 10, .freeze = 10, .magnet = 10}},
    {EndlessTreasure6, 2000, 2880, {.hint = 30, .freeze = 30}},
    {EndlessTreasure7, 4000, 0, {.magnet = 40, .extraTime = 40}},
    {IncrementalOffer1, 100, 60, Each(1)},
    {IncrementalOffer2, 250, 120, Each(2)},
    {IncrementalOffer3, 300, 240, Each(3)},
    {IncrementalOffer4, 600, 480, Each(6)},
    {IncrementalOffer8, 1000, 720, Each(10)},
    {IncrementalOffer9, 1500, 1080, Each(15)},
    {IncrementalOffer10, 2500, 1440, Each(25)},
    {IncrementalOffer11, 4000, 2160, Each(40)},
    {IncrementalOffer12, 6500, 2880, Each(65)},
    {IncrementalOffer13, 10000, 3600, Each(100)},
    {IncrementalOffer14, 16000, 5700, Each(160)},
    {IncrementalOffer15, 25000, 9000, Each(250)},
    {IncrementalOffer16, 36000, 13200, Each(360)},
    {IncrementalOffer17, 65000, 24000, Each(650)},
    {IncrementalOffer18, 110000, 38400, Each(1100)},
};

// Both ends are included. The test compares enum values, so a range is right only while its
// products stay together in ProductTypes: a value inserted in the middle would join it.
bool IsBetween(ProductTypes type, ProductTypes first, ProductTypes last) {
    return type >= first && type <= last;
}

// The model and the override exclude each other: with useModelIntervention on, the override is not
// looked at, even when there is no model. Then, and whenever the amount found is below 1, the gold
// falls back to RemoveAdsBonusGold, 200.
int RemoveAdsOfferGold() {
    const InterstitialConfigDTO& config = *Controllers().ConfigController->InterstitialConfig;
    int gold = 0;
    if (config.useModelIntervention) {
        if (const auto model = Controllers().InterstitialController->GetModelConfig())
            gold = model->removeAdsOfferGoldAmount;
    } else if (!config.removeAdsOfferOverrideProductString.empty()) {
        gold = config.removeAdsOfferOverrideGoldAmount;
    }
    return gold >= 1 ? gold : RemoveAdsBonusGold;
}

Goods FindGoods(const RewardController& rewards, ProductTypes type) {
    const UserController& player = *Controllers().UserController;
    if (const auto* fixed = std::ranges::find(FixedGoods, type, &Goods::product); fixed != std::end(FixedGoods))
        return *fixed;
    if (IsBetween(type, RemoveAdsOffer3, RemoveAdsOffer11)) return {type, RemoveAdsOfferGold()};
    // A player whose ads are already removed gets no gold, so it matters whether this is asked
    // before or after that state changes.
    if (type == RemoveAdsOfferNonConsumable) return {type, player.IsAdsRemoved() ? 0 : RemoveAdsBonusGold};
    if (type == PiggyBank) return {type, player.GetPiggyBankCollectedGoldCount()};
    if (IsBetween(type, SeasonalEvent1, SeasonalEvent7)) {
        const SeasonalEventIAPBundleDTO bundle = rewards.SeasonalBundle.Fire(type);
        return {type, bundle.Currency, 0, Each(bundle.Boosters)};
    }
    if (type == FlashSaleOffer1) {
        const auto& bundle = Controllers().SpecialOfferController->GetFlashSaleBundleInfo(type);
        // The bundle's time is multiplied by 60 to get minutes, so 2 gives 120. The product is
        // formed in 64 bits so that a large value cannot overflow int before Saturate brings it
        // back.
        return {type, bundle.Currency, Saturate(std::int64_t{bundle.InfiniteLifeTime} * 60), Each(bundle.Boosters)};
    }
    // Products without goods of these kinds, such as subscriptions and skip-it offers, end here
    // with no gold, no minutes and no boosters.
    return {type};
}

std::vector<PowerUpDTO> ToList(const Boosters& boosters) {
    std::vector<PowerUpDTO> list = {{PowerUpTypes::Hint, boosters.hint},
                                    {PowerUpTypes::FreezeTime, boosters.freeze},
                                    {PowerUpTypes::Magnet, boosters.magnet},
                                    {PowerUpTypes::ExtraTime, boosters.extraTime}};
    if (!boosters.everyKind) {
        std::erase_if(list, [](const PowerUpDTO& booster) { return booster.powerUpAmount == 0; });
    }
    return list;
}

}  // namespace

PurchaseReward RewardController::CalculatePurchaseReward(ProductTypes productType) const {
    const auto isAmong = [productType](ProductTypes first, ProductTypes last) {
        return IsBetween(productType, first, last);
    };
    const ControllerManager& controllers = Controllers();
    // The club config's answer is the whole reward; none of the steps below add to it.
    if (isAmong(TandixClubOffer1, TandixClubOffer22)) {
        return controllers.ConfigController->TandixClubConfig->GetPurchaseRewardForOffer(productType);
    }

    const Goods goods = FindGoods(*this, productType);
    PurchaseReward reward{
        .ProductType = productType,
        .IsRemoveAds = productType == RemoveAds || isAmong(RemoveAds2, RemoveAds11) ||
                       isAmong(RemoveAdsOffer, RemoveAdsOffer11) || productType == RemoveAdsOfferNonConsumable,
        .IsRemoveAdsSubscription = isAmong(SubscriptionPackWeekly1, SubscriptionPackYearly2),
        .IsBeginnerBundlePurchased = productType == BeginnerBundle,
        .IsPiggyBankPurchased = productType == PiggyBank,
        .GoldRewardAmount = goods.gold,
        .InfiniteLifeRewardMinutes = goods.infiniteMinutes,
        .PowerUpRewardList = ToList(goods.boosters),
    };
    if (reward.IsRemoveAdsSubscription) {
        // Plans are numbered by their distance from the first subscription product:
        // SubscriptionPackWeekly1 gives 0 + 1 = 1, and the product after it gives 2.
        // SubscriptionTypes must therefore keep its plans in the same order as ProductTypes.
        const int plan = static_cast<int>(productType) - static_cast<int>(SubscriptionPackWeekly1);
        reward.SubscriptionType = static_cast<SubscriptionTypes>(plan + 1);
    } else if (isAmong(SkipItsOffer1, SkipItsOffer29)) {
        reward.SkipItsRewardAmount = controllers.SkipItsController->GetSkipItsForOffer(productType);
    } else if (isAmong(AdBlockOffer1, AdBlockOffer15)) {
        reward.AdBlockRewardDuration = controllers.AdBlockController->GetAdBlockDurationForOffer(productType);
    } else if (productType == SagaMapItemsOffer) {
        reward.SagaMapItemRewardAmount = SagaMapItemsPerOffer.Fire();
    }
    return reward;
}

}  // namespace tandix
