/*
 * Plays levels, buys things and takes gifts, and checks after each stage that syncing with the
 * backend changes nothing the player could see. ExpectQuietSync does the comparing: equal values
 * before and after, no gold or levels left pending, and no scene loaded. ExpectQuietRestart checks
 * that the record comes through a restart and then ends in a quiet sync, so either of them leaves
 * the game ready for the next stage.
 */
#include "ads/skip_its/SkipItsPopup.h"
#include "core/scenes/SceneLoadingController.h"
#include "player/PlayerTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// Real play by real touches, with a sync after each step that the player must not notice.
class SyncInPlayTest : public PlayerTest {
protected:
    SyncInPlayTest() {
        // Four rows of three make twelve tiles, hence six pairs. The loss in LevelsAndBoosters
        // waits out the 30 seconds set here.
        const auto sixPairs = json::Parse(R"({"levelConfigs": [{"rows": 4, "columns": 3, "time": 30}]})");
        Configure("levelDesign_cycleData_default", sixPairs.value());
    }

    // Works for any offer that ends in the store's own dialog: it waits for the button, taps it,
    // pays, and leaves three seconds for the purchase to arrive.
    void Buy(const std::string& button) {
        Do("until button " + button + "\nwait 1\ntap " + button + "\nuntil button #store-pay\ntap #store-pay\nwait 3");
    }

    void ExpectQuietSync(const std::string& after) {
        SCOPED_TRACE("after " + after);
        Do("home");
        // A sync already under way has to finish before the values are noted and the loads
        // counted, or its effects would be blamed on the one under test.
        AwaitSync();
        int loads = 0;
        Object listener;
        Scenes::OnLoaded().Add(&listener, [&](const std::string&) { ++loads; });

        json::Value before = Values();
        before.Remove("AdBlockTimeRemaining");  // runs down
        const int adFreeSeconds = Record().AdBlockTimeRemaining;
        SyncNow();
        ExpectValues(before);
        // The remaining ad-free time was taken out of the exact comparison and is checked here
        // with a second to spare.
        EXPECT_NEAR(Record().AdBlockTimeRemaining, adFreeSeconds, 1);
        EXPECT_EQ(Record().GoldDelta, 0);
        EXPECT_THAT(Record().LevelsDelta, testing::IsEmpty());
        EXPECT_FALSE(Controllers().SceneLoadingController->IsChangingScene());
        EXPECT_EQ(loads, 0);
    }

    void ExpectQuietRestart() {
        // A copy, since the restart loads the record anew and the old values are needed for the
        // comparison.
        const User before = Record();
        Do("restart");
        Settle();
        // Zero after settling means that the session just begun has already been acknowledged by
        // the backend.
        EXPECT_EQ(Record().SessionCountDelta, 0);
        EXPECT_EQ(Record().Level, before.Level);
        EXPECT_EQ(Record().Gold, before.Gold);
        EXPECT_EQ(Record().PowerUpList, before.PowerUpList);
        ExpectQuietSync("a restart");
    }
};

TEST_F(SyncInPlayTest, LevelsAndBoosters) {
    Do("give level 25\nhome\ntap #play\nuntil button #extra-time\ntap #extra-time\nplay\nwait 1\ntap #hint\nwait 2");
    Do("match all\nuntil popup PiggyBankCollectPopup");
    ExpectQuietSync("a win with boosters");
    EXPECT_EQ(Record().Level, 26);
    EXPECT_EQ(Stock(PowerUpTypes::Hint), 2);
    EXPECT_GT(Record().PiggyBankCollectedGoldCount, 0);
    EXPECT_EQ(Record().CrownRushTier, CrownRushTiers::Tier1);

    Do("play\nmatch 1\nwait 30\nuntil popup TimeUpPopup");
    ExpectQuietSync("a loss");
    EXPECT_EQ(Record().LastLevelLostCount, 1);
    // The win had raised this to Tier1; one loss takes it all the way back to None.
    EXPECT_EQ(Record().CrownRushTier, CrownRushTiers::None);
    ExpectQuietRestart();
}

TEST_F(SyncInPlayTest, PurchasesAndVideos) {
    Settle();
    Do("home\ntap #tab-store\nuntil button #free-gold-video\nwait 1\ntap #free-gold\nuntil text 320");
    Do("until button #free-gold-video\ntap #free-gold-video\nuntil text Reward earned!\ntap #close\nwait 3");
    ExpectQuietSync("free gold and a video");

    Do("tap #gold");
    Buy("#buy-Gold500");
    ExpectQuietSync("bought gold");
    EXPECT_EQ(Record().Gold, 830);

    Do("give level 12");
    Player().SetPiggyBankCollectedGoldCount(300);
    ExpectQuietRestart();
    Do("tap #piggy-bank");
    Buy("#buy");
    ExpectQuietSync("the piggy bank");
    // The 830 from before plus the 300 put into the piggy bank.
    EXPECT_EQ(Record().Gold, 1130);

    Do("tap #incremental-offer");
    Buy("#buy");
    Do("home\ntap #tab-store");
    Buy("#flash-sale");
    ExpectQuietSync("two offers");
    EXPECT_GT(Record().InfiniteLifeTimestamp, TestEpoch);
    ExpectQuietRestart();
}

TEST_F(SyncInPlayTest, AdFreeTimeAndSkipIts) {
    Settle();
    Do("give level 10\nplay\nhome\ntap #ad-block\nuntil button #check-it-out\ntap #check-it-out");
    Do("until button #add-time\ntap #add-time\nuntil button #ad-block-limited\nwait 1\ntap #ad-block-limited");
    Player().AddSkipIts(2);
    ExpectQuietSync("buying them");

    // Noted after the sync, so the later comparison measures only the time that ran down since.
    const int bought = Record().AdBlockTimeRemaining;
    // Marked as seen beforehand, so that no tutorial comes between the popup and the tap.
    Player().SetSkipItsTutorialSeen(true);
    Popups().ShowSkipItsPopup({});
    Do("wait 2\ntap #skip-it");
    ExpectQuietSync("using them");
    EXPECT_EQ(Record().SkipIts, 1);
    EXPECT_LT(Record().AdBlockTimeRemaining, bought);
    ExpectQuietRestart();
}

TEST_F(SyncInPlayTest, WhatTheDriverGivesLasts) {
    // Every round passes through level 40 first, so the level that counts is a step down, which a
    // merge that prefers the higher one would undo. The gold drops as well, from 5000 to 40
    // between the second and third gifts.
    const struct {
        int level, gold, lives;
    } gifts[] = {{30, 0, 2}, {7, 5000, 0}, {1, 40, 5}, {9, 41, 3}};

    for (const auto& [level, gold, lives] : gifts) {
        Do(fmt::format("give level 40\ngive level {}\ngive gold {}\ngive lives {}", level, gold, lives));
        Settle();
        ExpectQuietSync(fmt::format("level {}", level));
        EXPECT_EQ(Record().Level, level);
        EXPECT_EQ(Record().Gold, gold);
        EXPECT_EQ(State("/lives"), lives);
    }
    // The level is given without waiting for the restarted game to settle, so it falls into the
    // start's own loading and syncing. It is also lower than the 9 left by the last gift.
    Do("restart\ngive level 2");
    Settle();
    ExpectQuietSync("a lower level given during the start");
    EXPECT_EQ(Record().Level, 2);
}

}  // namespace
}  // namespace tandix
