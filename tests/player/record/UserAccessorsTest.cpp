/*
 * Changes the player's record through its own methods and checks the values, events and limits
 * that follow. The fixture syncs first, so the twins, which hold the changes not yet synced, start
 * out empty and can be compared exactly. Limits come from the live configuration, which tests
 * overwrite before they act, and MoveClock carries the game past cooldowns, midnight and months.
 * The last test uses a bare statistics object and needs no game.
 */
#include "core/config/ConfigController.h"
#include "core/time/TimeController.h"
#include "platform/storage/Prefs.h"
#include "player/PlayerTest.h"
#include "player/record/ChestRVLimitDTO.h"
#include "player/record/ChurnDataModelDTO.h"
#include "player/record/DifficultyHelperDTO.h"
#include "player/record/PlayTimeController.h"
#include "player/record/SkipItsDTO.h"

namespace tandix {
namespace {

using enum PowerUpTypes;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDay = 86400;

class UserAccessorsTest : public PlayerTest {
protected:
    void SetUp() override {
        Settle();
        SyncNow();
    }

    static ConfigController& Config() { return *Controllers().ConfigController; }
    static int Now() { return Controllers().TimeController->GetServerUTCTimestamp(); }
    // Adds to the shift already in force, so several moves in one test add up.
    static void MoveClock(int seconds) {
        Controllers().TimeController->SetDebugTime(Controllers().TimeController->GetDebugTime() + seconds);
    }

    Object listener;
};

// The player starts with 300 gold: 300 + 50 - 20 = 330, and the twin holds the net change of 30.
// Spending also raises the event, but with a gain of 0, so a listener must be ready for zero.
TEST_F(UserAccessorsTest, GoldKeepsItsTwinAndReportsOnlyGains) {
    std::vector<int> gains;
    Player().OnGoldUpdated.Add(&listener, [&](int gain) { gains.push_back(gain); });

    Player().AddGold(50, "none");
    Player().ConsumeGold(20, "hint", "booster", "buy", "hint");
    EXPECT_EQ(Player().GetGold(), 330);
    EXPECT_EQ(Player().GetGoldDelta(), 30);
    EXPECT_EQ(Prefs::GetInt("gold_spent"), 20);
    EXPECT_THAT(gains, ElementsAre(50, 0));
    EXPECT_THAT(Player().GetSyncFlagEnumList(), ElementsAre(SyncFlagEnum::Gold));

    // The sum would overflow an int; the stock stops at INT_MAX instead.
    Player().AddGold(INT_MAX, "none");
    EXPECT_EQ(Player().GetGold(), INT_MAX);
}

// With an entry, the twin takes the bare change: stock 1 less 3 stops at 0, but the twin says -3.
// Without an entry the starting three go into the twin too, so adding 2 gives 5 in both and taking
// 1 gives 2 in both.
TEST_F(UserAccessorsTest, BoosterStockStopsAtZeroAndAMissingEntryHoldsThree) {
    const struct {
        std::vector<PowerUpDTO> before;
        int change, stock, twin;
    } cases[] = {{{}, 2, 5, 5}, {{}, -1, 2, 2}, {{{Hint, 1}}, -1, 0, -1}, {{{Hint, 1}}, -3, 0, -3}};

    for (const auto& [before, change, stock, twin] : cases) {
        Player().SetPowerUpList(before);
        // Clears the twin of the case before, which would otherwise be added to this one.
        Player().SetPowerUpListDelta({});
        change > 0 ? Player().IncreasePowerUpAmount(Hint, change) : Player().DecreasePowerUpAmount(Hint, -change);
        EXPECT_EQ(Stock(Hint), stock);
        EXPECT_THAT(Player().GetPowerUpListDelta(), ElementsAre(PowerUpDTO{Hint, twin}));
    }
}

// The default pack is already owned, so adding it changes nothing and the player stays synced. A
// new pack puts the whole inventory into the twin, the default pack included, and not just the
// addition.
TEST_F(UserAccessorsTest, AListTwinHoldsTheWholeListOnceSomethingIsAdded) {
    Player().AddPairMatchPackToPairMatchPackInventory(PairMatchPacks::Default);
    EXPECT_THAT(Player().GetPairMatchPackInventoryDelta(), IsEmpty());
    EXPECT_TRUE(Sync().IsUserFullySynced());

    Player().AddPairMatchPackToPairMatchPackInventory(PairMatchPacks::Pack1);
    EXPECT_THAT(Player().GetPairMatchPackInventoryDelta(), ElementsAre(PairMatchPacks::Default, PairMatchPacks::Pack1));
    EXPECT_FALSE(Sync().IsUserFullySynced());
}

// Five calls raise three events: for the new ids a and b and for the removal of a. A repeated id
// and the removal of the unknown c raise none.
TEST_F(UserAccessorsTest, LivesAreKnownByTheirId) {
    int updates = 0;
    Player().OnLifeInventoryUpdated.Add(&listener, [&] { ++updates; });

    Player().AddLifeToLifeInventory({.id = "a"});
    Player().AddLifeToLifeInventory({.id = "a", .lifeCount = 5});
    Player().AddLifeToLifeInventory({.id = "b"});
    Player().RemoveLifeFromLifeInventory({.id = "c"});
    Player().RemoveLifeFromLifeInventory(Player().GetLifeInventory().front());
    EXPECT_THAT(Player().GetLifeInventory(), ElementsAre(LifeDTO{.id = "b"}));
    EXPECT_EQ(updates, 3);
}

// A value above the maximum is cut, 99 to 30. When the maximum then shrinks, the tier keeps its
// share: 15 of 30 becomes 10 of 20. The highest tier reached is not rescaled.
TEST_F(UserAccessorsTest, DifficultyTierIsRescaledWhenItsMaximumShrinks) {
    Config().DifficultyHelperConfig->maxDifficultyTier = 30;
    Player().SetUserDifficultyTier(99);
    EXPECT_EQ(Player().GetUserDifficultyTier(), 30);
    Player().SetUserDifficultyTier(15);

    Config().DifficultyHelperConfig->maxDifficultyTier = 20;
    EXPECT_EQ(Player().GetUserDifficultyTier(), 10);
    // Reading again must not rescale again, which would turn 10 into 6.
    EXPECT_EQ(Player().GetUserDifficultyTier(), 10);
    EXPECT_EQ(Record().HighestDifficultyTierReached, 30);
}

// The second purchase, 100 s later, leaves the refresh time at 1000 s after the first. It is still
// granted, 4 + 4 = 8, and the remainder goes below zero: 1 - 2 = -1.
TEST_F(UserAccessorsTest, OnlyTheFirstLimitedPurchaseOpensTheWindow) {
    SkipItsDTO& offer = *Config().SkipItsConfig;
    offer.limitedOfferCooldown = 1000;
    offer.limitedOfferSkipItsAmount = 4;
    offer.limitedOfferPurchaseLimit = 1;
    const int opened = Now();

    Player().PurchasedLimitedSkipItsOffer();
    MoveClock(100);
    Player().PurchasedLimitedSkipItsOffer();
    EXPECT_EQ(Player().GetSkipItLimitedOfferRefreshTimestamp(), opened + 1000);
    EXPECT_EQ(Player().GetSkipIts(), 8);
    EXPECT_EQ(Player().GetLimitedSkipItsRemaining(), -1);
}

// The limit is the smaller of the per-chest limit and what is left of the day, and not below zero.
// With 4 videos watched, the free segment gets min(2, 5 - 4) = 1 and the ad-free one min(9, 7 - 4)
// = 3. Above 200 purchased gold the player counts as a spender, even with ads removed, and 3 - 4
// gives 0.
TEST_F(UserAccessorsTest, ChestVideosFollowTheSegmentAndResetAtMidnight) {
    ChestRVLimitDTO& limits = *Config().ChestRVLimitConfig;
    limits.freePerChestLimit = 2, limits.freeDailyLimit = 5;
    limits.adFreePerChestLimit = 9, limits.adFreeDailyLimit = 7;
    limits.spenderPerChestLimit = 9, limits.spenderDailyLimit = 3;
    // The date is stored as the start of the day. It must be today's, or the count of 4 would
    // already have lapsed.
    Prefs::SetInt("ChestRVLastWatchDate", Now() / kDay * kDay);
    Prefs::SetInt("ChestRVWatchCount", 4);
    EXPECT_EQ(Player().GetChestRVLimit(), 1);

    Player().SetAdsRemoved(true);
    Player().SetPurchasedTotalGoldCount(200);
    EXPECT_EQ(Player().GetChestRVLimit(), 3);
    Player().AddPurchasedTotalGoldCount(1);
    EXPECT_EQ(Player().GetChestRVLimit(), 0);

    // Moves exactly to the next midnight, where the count starts afresh and the spender has the
    // full daily 3.
    MoveClock(kDay - Now() % kDay);
    EXPECT_EQ(Player().GetChestRVLimit(), 3);
}

TEST_F(UserAccessorsTest, RotatingEventsMoveAnOldMilestoneAndClaimByNumber) {
    // With no event progress stored, a win creates none, and the starter popup counts as seen.
    Player().UpdateUserStreakProgress(true);
    EXPECT_EQ(Player().GetUserStreakEventProgress(), nullptr);
    EXPECT_TRUE(Player().GetUserSawStreakEventStarterPopup());

    // An older record has its milestone in streakMilestoneUnlocked; it must turn up in
    // milestoneUnlocked. The next win then raises the win streak to 1 and clears the lose streak
    // of 2.
    Player().SetUserStreakEventProgress(StreakEventProgressDTO{.loseStreak = 2, .streakMilestoneUnlocked = 3});
    EXPECT_EQ(Player().GetUserStreakEventProgress()->milestoneUnlocked, 3);
    Player().UpdateUserStreakProgress(true);
    EXPECT_EQ(Player().GetUserWinStreakProgress(), 1);
    EXPECT_EQ(Player().GetUserLoseStreakProgress(), 0);

    Player().AddUnclaimedStreakEventRewards({.number = 1});
    Player().AddUnclaimedStreakEventRewards({.number = 2});
    Player().ClaimStreakEventRewards({.number = 1});
    EXPECT_THAT(*Player().GetUnclaimedStreakEventRewards(), ElementsAre(testing::Field(&EventMilestone::number, 2)));
}

// The picks are saved as a list and come back under keys numbered from 1. Contents belong to picks
// by position, so with one content for two picks the second has null contents.
TEST_F(UserAccessorsTest, BanditAnswersAreRebuiltFromTheSavedPicks) {
    EXPECT_EQ(Player().GetUserMabSkipItData(), nullptr);
    Player().SetUserMabSkipItData({.valid = true, .picks = {{.pick_id = "a"}, {.pick_id = "b"}}, .pickContents = {20}});

    const json::Value picks = json::ToValue(Player().GetUserMabSkipItData()->data.result.at(0).picks);
    EXPECT_EQ(picks["skip.rv.1"]["contents"]["skipIts"], 20);
    EXPECT_EQ(picks["skip.rv.2"]["pick_id"], "b");
    EXPECT_TRUE(picks["skip.rv.2"]["contents"].IsNull());
}

// A probability equal to the threshold is not enough. 0.5 has an exact binary form, so the first
// call truly tests equality.
TEST_F(UserAccessorsTest, ChurnDesignNeedsAProbabilityAboveTheThreshold) {
    *Config().ChurnDataModelConfig = {
        .useIntervention = true, .level4ChurnProbabilityThreshold = 0.5f, .IsValid = true};
    Player().OnLevelDesignChurnModelRequestComplete(0.5f);
    EXPECT_FALSE(Player().IsUsingChurnLevelDesignData());
    Player().OnLevelDesignChurnModelRequestComplete(0.6f);
    EXPECT_TRUE(Player().IsUsingChurnLevelDesignData());
}

// Counts 600 s before the pause and 100 s after the return, but not the 50 s between them. The
// pause writes the time to the record, so the last one must come before the total is read.
TEST_F(UserAccessorsTest, PlayTimeLeavesOutTheTimeInTheBackground) {
    const int before = Controllers().PlayTimeController->GetCurrentTotalPlayTime();
    MoveClock(600);
    Do("pause");
    MoveClock(50);
    Do("resume");
    MoveClock(100);
    Do("pause");
    EXPECT_NEAR(Player().GetTotalPlayTime(), before + 700, 1);
    EXPECT_EQ(Player().GetPlayerStats().playTime, Player().GetTotalPlayTime());
}

TEST_F(UserAccessorsTest, PlayTimeLeavesOutTheJumpOfTheFirstClockSync) {
    TimeController& clock = *Controllers().TimeController;
    // Books the time so far and begins a new stretch, so that what follows holds nothing but the
    // jump.
    Do("pause\nresume");
    const int before = Player().GetTotalPlayTime();
    // Must come before the new timestamp, as it makes that one count as the first sync. Its step
    // of 3600 s back must not be taken off the play time.
    clock.IsSynced = false;  // as if the device's clock had been an hour fast until now
    clock.SetServerTimestamp(clock.GetServerUTCTimestamp() - 3600);
    Do("pause");
    EXPECT_NEAR(Player().GetTotalPlayTime(), before, 1);
}

TEST_F(UserAccessorsTest, SpendHistoryCoversNinetyDays) {
    // Amounts are kept in hundredths, and a half goes to the even neighbour: 234.5 becomes 234 and
    // 235.5 becomes 236.
    EXPECT_EQ(SpendHistory(0, 2.345f).amountSpent, 234);
    EXPECT_EQ(SpendHistory(0, 2.355f).amountSpent, 236);

    PlayerStatsDTO& stats = Player().GetPlayerStats();
    Player().AddTotalPaymentAmount(20);
    EXPECT_FLOAT_EQ(stats.GetLast90DaysMonthlySpend(), 20);

    MoveClock(45 * kDay);
    Player().AddTotalPaymentAmount(10);
    EXPECT_FLOAT_EQ(stats.GetLast30DaysSpendTotal(), 10);
    // The total is divided by the months since the first payment, 45 / 30 = 1.5. On the first day
    // it counted as one whole month, which left the 20 as it was.
    EXPECT_FLOAT_EQ(stats.GetLast90DaysMonthlySpend(), 30 / 1.5f);

    MoveClock(60 * kDay);
    // At day 105 the first payment has dropped out of the window and the span stops at three
    // months, so 10 / 3 remains.
    EXPECT_FLOAT_EQ(stats.GetLast90DaysMonthlySpend(), 10 / 3.0f);
}

// The eleventh entry pushes out level 1, which then reads as 0 attempts. Level 10 is stored twice
// and the newer entry answers, with 9 stars. That entry took 0 s, so its velocity is 0 rather than
// a division by zero. The ten entries kept hold 100 matches in 9 * 20 = 180 s.
TEST(PlayerStatsTest, KeepsTheLastTenLevelsAndAnswersWithTheNewest) {
    PlayerStatsDTO stats;
    for (int level = 1; level <= 10; ++level) stats.OnLevelCompleted(10, 20, level, 5, 1, 0, 0, 1);
    stats.OnLevelCompleted(10, 0, 10, 9, 2, 0, 0, 1);

    EXPECT_EQ(stats.GetLevelAttempts(1), 0);
    EXPECT_EQ(stats.GetLevelCompleteStars(10), 9);
    EXPECT_EQ(stats.GetLevelMatchVelocity(2), 0.5f);
    EXPECT_EQ(stats.GetLevelMatchVelocity(10), 0);
    EXPECT_FLOAT_EQ(stats.GetMatchesPerSecond(), 100.0f / 180);
}

}  // namespace
}  // namespace tandix
