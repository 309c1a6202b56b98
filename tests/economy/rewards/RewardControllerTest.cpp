/*
 * Checks how rewards are worked out and how each route of claiming books them to the player. Some
 * tests only calculate, such as turning chest points into boosters or a product into its goods;
 * the others claim a reward and compare gold, boosters, lives, skip-its and ad-free time with the
 * values before. Gold starts at 300, and claims within one test add up.
 */
#include "analytics/LogLines.h"
#include "core/log/ZundLogController.h"
#include "economy/EconomyTest.h"
#include "economy/rewards/SeasonalEventReward.h"

namespace tandix {

namespace {

using enum PowerUpTypes;
using RewardControllerTest = EconomyTest;

// The results give the prices: Hint 13, FreezeTime 23, Magnet 63, ExtraTime 93. With 14 points a
// Hint would leave 1, so nothing is bought; 15 leaves the required 2. From 180, ExtraTime leaves
// 87, which is too little for another, and Magnet then leaves 24.
TEST_F(RewardControllerTest, AChestBuysTheDearestBoostersThatLeaveTwoPoints) {
    const struct {
        int points, gold;
        std::vector<PowerUpDTO> boosters;
    } cases[] = {{14, 14, {}},
                 {15, 2, {{Hint, 1}}},
                 {30, 7, {{FreezeTime, 1}}},
                 {100, 7, {{ExtraTime, 1}}},
                 {180, 24, {{ExtraTime, 1}, {Magnet, 1}}}};
    for (const auto& [points, gold, boosters] : cases) {
        ItemRewards chest;
        // The inner call runs first and its remaining points pay for the outer one, so a chest
        // gets at most two boosters. What is left after both is its gold.
        EXPECT_EQ(Rewards().AddBoosterReward(chest, Rewards().AddBoosterReward(chest, points)), gold) << points;
        EXPECT_EQ(chest.PowerUpRewardList, boosters) << points;
    }
}

// The same bundle goes through two routes. Both pay its 40 gold, so 300 becomes 380, but only the
// cyclic event hands out the 3 skip-its. The ad-free time grows by 30 minutes, 1800 seconds, over
// both claims together.
TEST_F(RewardControllerTest, EachSourceGrantsOnlyItsOwnKindsOfGoods) {
    ItemRewards bundle(40, 0, {}, 3);
    bundle.AdBlockDuration = 30;
    const int skipIts = Player().GetSkipIts(), adFree = Player().GetAdBlockTimeRemaining();

    Rewards().ClaimQuestRewardChest(bundle, "level_chest");
    EXPECT_EQ(Player().GetSkipIts(), skipIts);
    Rewards().ClaimCyclicEventRewards(bundle, "Streak");
    EXPECT_EQ(Player().GetGold(), 380);
    EXPECT_EQ(Player().GetSkipIts(), skipIts + 3);
    EXPECT_EQ(Player().GetAdBlockTimeRemaining(), adFree + 1800);
}

// The video doubles the 100 gold to 200 and the 2 hints of the additional reward to 4, while the
// 60 minutes of infinite life stay 3600 seconds.
TEST_F(RewardControllerTest, AVideoDoublesASeasonalRewardButNotItsInfiniteLives) {
    const int hints = Stock(Hint);
    SeasonalEventReward reward{{.GoldRewardAmount = 100, .InfiniteLifeRewardMinutes = 60}};
    reward.additionalRewards.push_back({.PowerUpRewardList = {{Hint, 2}}});
    Rewards().ClaimSeasonalEventReward("winter", reward, true);
    EXPECT_EQ(Player().GetGold(), 500);
    EXPECT_EQ(Stock(Hint), hints + 4);
    EXPECT_EQ(Lives().CalculateTimestampToEndInfiniteLife(), 3600);
}

// The goods are listed as gold, minutes of infinite life and boosters. Only these three are
// compared as a bundle, and the removal of ads has a check of its own.
TEST_F(RewardControllerTest, AProductGivesWhatItsRowPromises) {
    const struct {
        ProductTypes product;
        ItemRewards goods;
        bool removesAds;
    } cases[] = {
        {ProductTypes::MegaBundle, {2000, 360, {{Hint, 20}, {FreezeTime, 20}, {Magnet, 20}, {ExtraTime, 20}}}, false},
        {ProductTypes::EndlessTreasure4, {500, 720, {{Magnet, 5}, {ExtraTime, 5}}}, false},
        {ProductTypes::RemoveAds11, {}, true},
        {ProductTypes::RemoveAdsOfferNonConsumable, {200, 0, {}}, true},
        {ProductTypes::BattlePass, {}, false},
    };
    for (const auto& [product, goods, removesAds] : cases) {
        SCOPED_TRACE(ToString(product));
        const PurchaseReward reward = Rewards().CalculatePurchaseReward(product);
        EXPECT_EQ(ItemRewards(reward.GoldRewardAmount, reward.InfiniteLifeRewardMinutes, reward.PowerUpRewardList),
                  goods);
        EXPECT_EQ(reward.IsRemoveAds, removesAds);
    }
}

TEST_F(RewardControllerTest, ThePiggyBankIsEmptiedOnlyWhenItsGoldIsPaid) {
    // Set before the calculation, since the reward for this product takes its gold from the amount
    // collected so far.
    Player().SetPiggyBankCollectedGoldCount(200);
    const PurchaseReward reward = Rewards().CalculatePurchaseReward(ProductTypes::PiggyBank);
    // With true the claim neither pays the gold nor empties the bank; the second claim, with
    // false, does both. Emptying without paying would cost the player the 200 gold.
    Rewards().ClaimPurchaseReward(reward, true);
    EXPECT_EQ(Player().GetPiggyBankCollectedGoldCount(), 200);
    EXPECT_EQ(Player().GetGold(), 300);
    Rewards().ClaimPurchaseReward(reward, false);
    EXPECT_EQ(Player().GetPiggyBankCollectedGoldCount(), 0);
    EXPECT_EQ(Player().GetGold(), 500);
}

// A booster whose kind was left out, or is no kind this game knows, is no booster: the grants of either route skip
// it with the warning and give the rest.
TEST_F(RewardControllerTest, ABoosterOfNoKnownKindIsSkippedWithItsWarning) {
    ZundLogController::SetLoggingEnabled(true);
    const LogLines log;
    // Kinds 0 and 9 are unknown, and Hint comes last to show that a skipped entry does not end the
    // loop.
    const std::vector<PowerUpDTO> boosters = {{PowerUpTypes{}, 2}, {PowerUpTypes{9}, 1}, {Hint, 1}};
    const int hints = Stock(Hint);
    Rewards().ClaimDailyReward({.GoldRewardAmount = 5, .PowerUpRewardList = boosters});
    Rewards().ClaimQuestRewardChest(ItemRewards(0, 0, boosters), "level_chest");
    Rewards().ClaimTournamentReward({.PowerUpReward = PowerUpDTO{PowerUpTypes{}, 3}});

    // No unknown kind may have entered the player's stock: each entry has to lead to a
    // configuration.
    for (const PowerUpDTO& stock : Player().GetPowerUpList()) {
        EXPECT_TRUE(Controllers().PowerUpController->GetAppropriatePowerUpConfigFromType(stock.powerUpType))
            << static_cast<int>(stock.powerUpType);
    }
    EXPECT_EQ(Stock(Hint), hints + 2);
    EXPECT_EQ(Player().GetGold(), 305);
    // Kind 0 is in all three claims and kind 9 only in the first two, hence 3 and 2 warnings. The
    // known Hint is granted twice.
    EXPECT_EQ(std::ranges::count(log.lines, "[PowerUpController] -> Power Up Not Available -> 0"), 3);
    EXPECT_EQ(std::ranges::count(log.lines, "[PowerUpController] -> Power Up Not Available -> 9"), 2);
}

}  // namespace

}  // namespace tandix
