// A kill leaves exactly what is on disk. Here the data folder is copied at moments along a tier's claim, a bundle's
// purchase and the leaderboard's claim, as a kill at that moment would leave it; a game started on each copy, and
// left to finish what was under way, must have paid exactly once what was paid for, and nothing twice.

#include <filesystem>

#include "SeasonalEventTest.h"
#include "liveops/seasonal/SeasonalEventPopupArgs.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

class SeasonalKills : public SeasonalEventTest {
protected:
    struct Moment {
        std::unique_ptr<TemporaryFolder> copy;
        bool paid;  // the player had paid, or claimed, when it was taken
    };

    SeasonalKills() {
        // No offer comes before the points are booked.
        run.Set("endLevelRVOfferScoreThreshold", 100000);
        run.Set("endLevelIAPOfferScoreThreshold", 100000);
    }

    void Kill(bool paid) {
        Moment moment{std::make_unique<TemporaryFolder>(), paid};
        std::filesystem::copy(
            folder.Path(), moment.copy->Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        _moments.push_back(std::move(moment));
    }

    void KillAfterEachFrame(int frames, bool paid) {
        for (int i = 0; i < frames; ++i) {
            Game().StepFrames();
            Kill(paid);
        }
    }

    /// Starts a game on each copy and hands it to `check` once the menu is up.
    void Resume(const std::function<void(Driver&, const Moment&)>& check) {
        ASSERT_GE(_moments.size(), 20u);
        Game().Quit();
        for (std::size_t i = 0; i < _moments.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "killed at moment " << i);
            DriverOptions resumed = options;
            resumed.engine.dataFolder = _moments[i].copy->Path();
            resumed.engine.virtualNow.reset();
            Driver driver(resumed);
            driver.Do("until scene MenuScene");
            driver.Do("wait 8");  // purchases verified and synced
            check(driver, _moments[i]);
            EXPECT_EQ(json::Write(driver.Do("state")["errors"]), "[]");
            driver.Quit();
        }
    }

    std::vector<Moment> _moments;
};

TEST_F(SeasonalKills, ATierClaimIsPaidOnceOrLeftToClaimAgain) {
    Start();
    WaitForMenu();
    Player().IncrementSeasonalEventMatches(50);  // the first tier, 50 gold
    const int gold = Player().GetGold();
    Popups().ShowSeasonalEventLevelEndPopup({.SeasonalEventScore = 5, .SeasonalEventBaseScore = 5});
    Do("until button #claim");
    Kill(false);
    Do("tap #claim");
    Kill(true);
    KillAfterEachFrame(20, true);
    Resume([gold](Driver&, const Moment& moment) {
        const std::vector<int> claimed = Progress().seasonalEventClaimedRewardIndexes;
        EXPECT_EQ(claimed, moment.paid ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(Player().GetGold(), moment.paid ? gold + 50 : gold);
        EXPECT_EQ(Progress().currentRewardIndex, 1);
    });
}

TEST_F(SeasonalKills, ABundlePaidForIsGrantedOnceWithItsMultiplierTime) {
    Start();
    WaitForMenu();
    const int gold = Player().GetGold();
    Popups().ShowSeasonalEventIAPOfferPopup();
    Do("until button #buy\ntap #buy\nuntil button #store-pay");
    Kill(false);
    Do("tap #store-pay");
    Kill(true);
    KillAfterEachFrame(40, true);
    for (int i = 0; i < 10; ++i) {
        Do("wait 0.5");
        Kill(true);
    }
    Resume([gold](Driver&, const Moment& moment) {
        EXPECT_EQ(Player().GetGold(), moment.paid ? gold + 200 : gold);
        EXPECT_EQ(Progress().matchMultiplierTier, moment.paid ? 1 : 0);
        const int left = Event().GetRemainingTimestampToIAPMultiplierFinish();
        if (moment.paid) {
            EXPECT_GT(left, 3500);
            EXPECT_LE(left, 3600);
        } else {
            EXPECT_EQ(left, 0);
        }
    });
}

// The starter is marked as it opens and a level-end offer's cooldown is stamped as it shows, so a kill on either
// screen brings neither back.
TEST_F(SeasonalKills, AKillOnTheStarterOrALevelEndOfferBringsNeitherBack) {
    run.Set("endLevelRVOfferScoreThreshold", 0);
    run.Set("endLevelRVOfferCooldown", 3600);
    Start();
    WaitForMenu();
    ChangeProgress([](SeasonalEventProgressDTO& p) { p.infoPopupShown = false; });
    ArriveAtTheStarter();
    KillAfterEachFrame(10, false);
    Do("tap #check-it-out\nwait 1");
    WinALevel();
    Do("until button #decline");
    KillAfterEachFrame(10, true);
    Resume([](Driver& driver, const Moment& offerShown) {
        EXPECT_TRUE(Progress().infoPopupShown);
        EXPECT_NE(driver.Do("state")["popup"].AsText(), "SeasonalEventStarterPopup");
        if (!offerShown.paid) return;
        EXPECT_GT(Progress().lastEndLevelRVOfferShow, 0);
        EXPECT_EQ(Event().GetLevelEndOfferType(40, false, false), LevelEndOfferType::None);
    });
}

// The level's points wait on the offer's answer; a kill before it books them at the next start as a refusal would,
// and a further start books nothing more.
TEST_F(SeasonalKills, PointsWaitingOnALevelEndOfferAreBookedOnceAtTheNextStart) {
    run.Set("endLevelRVOfferScoreThreshold", 0);
    Start();
    WaitForMenu();
    WinALevel();
    Do("until button #decline");
    KillAfterEachFrame(20, true);
    Do("tap #decline\nwait 1");
    const SeasonalEventProgressDTO refused = Progress();
    ASSERT_GT(refused.leaderboardScore, 0);
    Do("restart\nuntil scene MenuScene\nwait 3");
    EXPECT_EQ(Progress().leaderboardScore, refused.leaderboardScore) << "booked again after an answered offer";
    Resume([&refused](Driver& driver, const Moment&) {
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(testing::Message() << "start " << start);
            EXPECT_EQ(Progress().leaderboardScore, refused.leaderboardScore);
            EXPECT_EQ(Progress().currentMatches, refused.currentMatches);
            EXPECT_EQ(Progress().currentRewardIndex, refused.currentRewardIndex);
            driver.Do("restart");
            driver.Do("until scene MenuScene");
            driver.Do("wait 3");
        }
    });
}

// The points are won with the level, although the popup that books them comes after the star popup.
TEST_F(SeasonalKills, PointsOfAWonLevelSurviveAKillBeforeTheirPopup) {
    Start();
    WaitForMenu();
    Do("play\nmatch all\nuntil button #claim");
    KillAfterEachFrame(10, true);
    Do("wait 0.5\ntap #claim");
    KillAfterEachFrame(10, true);
    Do("until popup SeasonalEventLevelEndPopup\nwait 1");
    const SeasonalEventProgressDTO booked = Progress();
    ASSERT_GT(booked.leaderboardScore, 0);
    Resume([&booked](Driver& driver, const Moment&) {
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(testing::Message() << "start " << start);
            EXPECT_EQ(Progress().leaderboardScore, booked.leaderboardScore);
            EXPECT_EQ(Progress().currentMatches, booked.currentMatches);
            driver.Do("restart");
            driver.Do("until scene MenuScene");
            driver.Do("wait 3");
        }
    });
}

// The backend answers a repeated claim with 0, so a claim it recorded before the kill is paid on the next try.
TEST_F(SeasonalKills, TheLeaderboardRewardIsPaidOnceWhereverTheClaimWasCut) {
    Start();
    WaitForMenu();
    ChangeProgress([](SeasonalEventProgressDTO& p) { p.leaderboardScore = 100000; });  // the top tier: 3000 gold
    Do(fmt::format("skip {}\nuntil popup SeasonalEventRewardPopup\nuntil button #claim",
                   Event().GetEventEndTimestamp() - ServerNow() + 1));
    const int gold = Player().GetGold();
    Kill(false);
    Do("tap #claim");
    KillAfterEachFrame(30, false);
    Resume([gold](Driver& driver, const Moment&) {
        // Other offers of the arrival come first; the reward is offered among them.
        for (int popups = 0; !Progress().leaderboardRewardsClaimed && popups < 6; ++popups) {
            if (driver.Do("state")["popup"].AsText() != "SeasonalEventRewardPopup") {
                driver.Do("back");
                driver.Do("wait 1");
                continue;
            }
            for (const char* command : {"until button #claim", "tap #claim", "wait 3"}) driver.Do(command);
        }
        EXPECT_TRUE(Progress().leaderboardRewardsClaimed);
        EXPECT_EQ(Player().GetGold(), gold + 3000);
        EXPECT_EQ(Player().GetUnMintedStickers().size(), 2u);
    });
}

}  // namespace
}  // namespace tandix
