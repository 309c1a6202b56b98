/*
 * Checks which ad, if any, a request brings up under given cooldowns, level gates, daily limits
 * and ad-free states, and what configuration records fall back to. The AdRules fixture sets small,
 * round cooldowns and limits in its constructor, and Outcome turns a request into a word that a
 * table can compare. The two other suites use the plain ads fixture, so they see the shipped
 * values except where a test configures its own. Time is moved with `skip`, and the state a step
 * leaves behind carries over to the next step of the same test.
 */
#include "AdsTest.h"
#include "ads/ad_block/AdBlockController.h"
#include "ads/billboards/GadsmeDTO.h"
#include "ads/eye_break/TimeoutReportDTO.h"
#include "ads/interstitial/InterstitialController.h"
#include "ads/rewarded/RVHybridController.h"
#include "ads/skip_its/SkipItsController.h"
#include "core/config/ConfigController.h"
#include "core/support/SupportLogController.h"
#include "platform/storage/Files.h"
#include "player/record/ChurnDataModelDTO.h"

namespace tandix {
namespace {

class AdRules : public AdsTest {
protected:
    AdRules() {
        // The three cooldowns differ so that the table below can tell them apart: 60 seconds
        // before the first ad, 120 before the second and 30 from then on.
        Configure("global_interstitial_cooldowns",
                  Json(R"({"firstCooldown":60,"secondCooldown":120,"remainingCooldown":30})"));
        // LevelEnd follows the global cooldowns and EyeBreak its own 500 seconds. The lower-case
        // "pausegame" is deliberate: a row of the table expects that it does not match PauseGame.
        Configure("interstitial_configs", Json(R"({"placements":[
            {"placementType":"LevelEnd","enabled":true,"unlockLevel":3,"useGlobalCooldown":true},
            {"placementType":"EyeBreak","enabled":true,"unlockLevel":3,"localCooldown":500},
            {"placementType":"ReturnShop","enabled":false},
            {"placementType":"pausegame","enabled":true}]})"));
        // AdType 0 brings a video and 1 an interstitial until the daily limit is reached; the
        // table expects the other kind after that. A limit of 0 locks the placement.
        Configure("rv_configs", Json(R"({"placements":[
            {"placementType":"StarOffer","unlockLevel":4,"AdType":0,"dailyLocalLimit":2},
            {"placementType":"StarChest","unlockLevel":1,"AdType":1,"dailyLocalLimit":1},
            {"placementType":"LevelChest","unlockLevel":1,"AdType":0,"dailyLocalLimit":0}]})"));
        // The table goes past the daily limits on purpose, so an error with this text is expected.
        AllowError("exceeded daily local limit");
    }

    static RVHybridController& Hybrid() { return *Controllers().RvHybridController; }

    static std::function<void()> Interstitial(InterstitialType type, bool force = false) {
        // Captures by value, because the closure runs long after this call has returned.
        return [=] { Controllers().InterstitialController->ShowInterstitial(type, "Test", force); };
    }

    std::function<void()> Rewarded(const char* placement) {
        return [this, placement] {
            // The lock is asked about first, as a locked placement must show nothing. The callback
            // counts rewards; where an interstitial stands in for the video, the table expects it
            // not to run.
            if (Hybrid().IsAdUnlocked(placement)) Hybrid().ShowRV(placement, {Unowned, [this] { ++rewards; }}, {}, {});
        };
    }

    /// What the player gets to see, having sat through it.
    std::string Outcome(const std::function<void()>& request) {
        // Subscribes before the request, since the event may be raised while the request is still
        // running. The handler shares ownership of the count, so it can stay on the event after
        // this function returns.
        const auto opened = Count(Ads().OnInterstitialAdOpened);
        const int rewardsBefore = rewards;
        request();
        Do("wait 0.1");
        // An opened event with no ad on screen means that ad-free time answered the request; with
        // no event either, the request was refused.
        if (!IsAdOnScreen()) return *opened > 0 ? "swallowed" : "nothing";
        // The ad has to be watched to its end before the rewards are compared, and it must be
        // closed before the next request.
        WatchAd();
        return std::string(*opened > 0 ? "interstitial" : "video") + (rewards > rewardsBefore ? ", paid" : "");
    }

    int rewards = 0;
};

TEST_F(AdRules, DecideWhatEachRequestShows) {
    using enum InterstitialType;
    // Wraps the commands so that they run when the step is reached and not while the table is
    // being built.
    const auto run = [this](const char* commands) { return [this, commands] { Do(commands); }; };
    const auto asItIs = [] {};
    // The rows are one continuous story and cannot be reordered. The 60 seconds skipped in the
    // second row, for example, are what makes the fifth row's ad due, and that ad starts the 120
    // seconds of the next two rows: 110 are too few, and 10 more are enough.
    const struct {
        const char* situation;
        std::function<void()> arrange;
        std::function<void()> request;
        const char* outcome;
    } steps[] = {
        {"the first cooldown runs from the start", run("give level 3"), Interstitial(LevelEnd), "nothing"},
        {"below the level gate", run("give level 2\nskip 60"), Interstitial(LevelEnd), "nothing"},
        {"switched off", run("give level 3"), Interstitial(ReturnShop), "nothing"},
        {"misspelt in the list", asItIs, Interstitial(PauseGame), "nothing"},
        {"due", asItIs, Interstitial(LevelEnd), "interstitial"},
        {"within the second cooldown", run("skip 110"), Interstitial(LevelEnd), "nothing"},
        {"after it", run("skip 10"), Interstitial(LevelEnd), "interstitial"},
        {"outside the global cooldown", asItIs, Interstitial(EyeBreak), "interstitial"},
        {"within its own cooldown", run("skip 400"), Interstitial(EyeBreak), "nothing"},
        {"a skip-it counts as an ad",
         [] {
             // More than 400 seconds have passed since the last level-end ad, far beyond the
             // cooldown of 30, so it is the skip-it just used that holds this one back.
             Player().SetSkipItsTutorialSeen(true);
             Player().SetSkipIts(1);
             Controllers().SkipItsController->UseSkipIt("test");
         },
         Interstitial(LevelEnd), "nothing"},
        {"ad-free time",
         [this] {
             // Lets the cooldown run out first, so that the ad is due and the ad-free time alone
             // keeps it off the screen.
             Do("skip 30");
             Player().SetAdBlockTimeRemaining(600);
         },
         Interstitial(LevelEnd), "swallowed"},
        {"which leaves videos alone", asItIs, Rewarded("NotConfigured"), "video, paid"},
        {"ad-free time switched off",
         [this] {
             // Far fewer than 600 seconds have passed since the ad-free time was set, so it is the
             // switch, and not the end of that time, that lets the ad through.
             Do("skip 30");
             Controllers().AdBlockController->OnBlockAdsStateChanged(false);
         },
         Interstitial(LevelEnd), "interstitial"},

        {"a video below its level", asItIs, Rewarded("StarOffer"), "nothing"},
        {"a limit of 0 locks", run("give level 4"), Rewarded("LevelChest"), "nothing"},
        {"the first of two videos", asItIs, Rewarded("StarOffer"), "video, paid"},
        {"a level-end interstitial uses up the second", run("skip 30"), Interstitial(LevelEnd), "interstitial"},
        {"so the next is past the limit", asItIs, Rewarded("StarOffer"), "interstitial"},
        {"configured as an interstitial", asItIs, Rewarded("StarChest"), "interstitial"},
        {"past that limit", asItIs, Rewarded("StarChest"), "video, paid"},

        {"a spender who keeps the ads",
         [this] {
             // As long as the longest cooldown configured above, so that a refusal could come only
             // from the purchases.
             Do("skip 500");
             Player().SetPurchasedTotalGoldCount(100000);
         },
         Interstitial(LevelEnd), "interstitial"},
        {"ads removed",
         [this] {
             Do("skip 500");
             Player().SetAdsRemoved(true);
         },
         Interstitial(LevelEnd), "nothing"},
        {"ads removed, but forced", asItIs, Interstitial(EyeBreak, true), "interstitial"},
        {"ads removed, a video", asItIs, Rewarded("NotConfigured"), "video, paid"},
    };

    // The table holds closures, so none of its steps has run before the menu is there.
    WaitForMenu();
    for (const auto& step : steps) {
        step.arrange();
        EXPECT_EQ(Outcome(step.request), step.outcome) << step.situation;
    }
}

TEST_F(AdRules, AFetchedConfigurationWithoutPlacementsShowsNoInterstitials) {
    Configure("interstitial_configs", nullptr);
    WaitForMenu();
    // Passes the fixture's level gate of 3 and its first cooldown of 60, so that neither can be
    // the reason for showing nothing.
    Do("give level 9\nskip 600");
    EXPECT_EQ(Outcome(Interstitial(InterstitialType::LevelEnd)), "nothing");
}

TEST_F(AdRules, ARewardedPlacementAlwaysHearsHowItsAdEnded) {
    WaitForMenu();
    // Covers both ways to fail for both kinds of placement: StarOffer asks for a video and
    // StarChest for an interstitial. ShowRV is called without asking about the lock, so
    // StarOffer's level gate of 4 is not consulted here.
    for (const char* fault : {"ads noshow", "ads noload"}) {
        for (const char* placement : {"StarOffer", "StarChest"}) {
            int failures = 0;
            Do(fault);
            Hybrid().ShowRV(placement, {}, {}, {Unowned, [&] { ++failures; }});
            // The callback refers to a local of this loop, so it has to arrive within the pass;
            // the count must be exactly 1, neither lost nor doubled.
            Do("wait 1");
            EXPECT_EQ(failures, 1) << fault << ", " << placement;
        }
    }
}

TEST_F(AdRules, TheDailyVideoLimitIsRenewedByMidnightAndNotByTheClockGoingBack) {
    WaitForMenu();
    const int today = Player().GetRewardedVideoRemainingLimitCheckDay();
    Ads().DecreaseRewardedVideoLimit();
    // A check day five days ahead is what a clock that has gone back leaves behind. The reset must
    // pull the day back to `today + 1` without giving back the video just used, so the limit stays
    // at 9 instead of 10.
    Player().SetRewardedVideoRemainingLimitCheckDay(today + 5);
    Ads().ResetRewardedVideoLimitIfNecessary();
    EXPECT_EQ(Player().GetRewardedVideoRemainingLimit(), 9);
    EXPECT_EQ(Player().GetRewardedVideoRemainingLimitCheckDay(), today + 1);

    // Two whole days, so that a midnight passes at whatever hour the test runs.
    Do("skip 172800");
    EXPECT_GT(Ads().GetRewardedVideoLimitRemainingTime(), 0);
    EXPECT_EQ(Player().GetRewardedVideoRemainingLimit(), 10);
}

TEST_F(AdRules, AStoreWithNoVideosLeftLogsTheDailyCheckOnlyWhenItChanges) {
    WaitForMenu();
    Player().SetRewardedVideoRemainingLimit(0);
    const auto checksLogged = [this] {
        Do("pause\nresume");
        const std::string log = Files::Read(SupportLogController::GetProgressDataPath()).value_or("");
        int count = 0;
        // Moving `at` on by one keeps the search from finding the same entry again. A log that
        // cannot be read counts as 0.
        for (size_t at = 0; (at = log.find("Reset Daily Rewarded Video Check", at)) != log.npos; ++at) ++count;
        return count;
    };
    Do("open StoreMenuPage\nwait 1");
    const int before = checksLogged();
    // Five seconds with the store open and no videos left must add no entry, however often the
    // store looks at the limit.
    Do("wait 5");
    EXPECT_EQ(checksLogged(), before);

    // A day later the limit is renewed, and the free video's button comes back. One or two new
    // entries are accepted, so 3 before allows 4 or 5 after.
    Do("skip 86400\nuntil button #free-gold-video");
    const int afterMidnight = checksLogged();
    EXPECT_GT(afterMidnight, before) << "the days have changed";
    EXPECT_LE(afterMidnight, before + 2) << "the check found, and the check renewed";
}

using ShippedAdPacing = AdsTest;

TEST_F(ShippedAdPacing, LeavesTheFirstTenMinutesAloneAndSixBetweenAds) {
    WaitForMenu();
    Do("give level 3");
    const auto opened = Count(Ads().OnInterstitialAdOpened);
    std::vector<int> minutesWithAnAd;
    for (int minute = 1; minute <= 30; ++minute) {
        Do("skip 60");
        // Minutes divisible by 3 ask for a pause ad and the others for a level-end ad, so that
        // both placements compete for the same pacing.
        const auto type = minute % 3 == 0 ? InterstitialType::PauseGame : InterstitialType::LevelEnd;
        Controllers().InterstitialController->ShowInterstitial(type, "Test");
        Do("wait 0.1");
        // Reads the count and sets it back to 0, so that each minute is judged alone. Without an
        // ad there is nothing to close, so WatchAd is skipped.
        if (std::exchange(*opened, 0) == 0) continue;
        minutesWithAnAd.push_back(minute);
        WatchAd();
    }
    // The first ad comes at minute 10, on a level end. The gaps after it are 8, 6 and 6 minutes,
    // and those three ads all fall on pause requests.
    EXPECT_EQ(minutesWithAnAd, (std::vector{10, 18, 24, 30}));
}

using AdRecords = AdsTest;

// A fetched record replaces the built-in one whole, so what it leaves out must fall back to the shipped values, and
// not to gates and cooldowns of 0; the eye-break record is the one whose fields have no built-in values.
TEST_F(AdRecords, WhatAFetchedRecordLeavesOutKeepsTheShippedValue) {
    for (const char* key :
         {"ad_block_config", "skip_its_config", "gadsme_config", "timeout_report_config", "churn_data_model"}) {
        // Naming just the experiment leaves out all the fields checked below.
        Configure(key, Json(R"({"experimentName":"fetched"})"));
    }
    WaitForMenu();
    const ConfigController& config = *Controllers().ConfigController;
    const AdBlockDTO& adBlock = *config.AdBlockConfig;
    const SkipItsDTO& skipIts = *config.SkipItsConfig;
    const GadsmeDTO& billboards = *config.GadsmeConfig;
    const TimeoutReportDTO& eyeBreak = *config.TimeoutReportConfig;
    const ChurnDataModelDTO& churn = *config.ChurnDataModelConfig;
    // Had the records not been fetched, the shipped values would match for the wrong reason and
    // the test would prove nothing.
    ASSERT_EQ(adBlock.experimentName, "fetched") << "the records were fetched";

    // Brings flags and numbers to one type so that they fit in one table; true becomes 1. Whole
    // numbers of this size are exact in a double, so they can be compared with EXPECT_EQ.
    const auto Number = [](auto value) { return static_cast<double>(value); };
    const struct {
        const char* field;
        double value;
        double shipped;
    } fields[] = {
        {"ad-free limited seconds", Number(adBlock.limitedOfferAdBlockDuration), 300},
        {"ad-free limited price", Number(adBlock.limitedOfferCoinCost), 50},
        {"ad-free limited stock", Number(adBlock.limitedOfferPurchaseLimit), 1},
        {"ad-free restock", Number(adBlock.limitedOfferCooldown), 86400},
        {"ad-free level gate", Number(adBlock.levelGate), 2},
        {"skip-its on", Number(skipIts.enabled), 1},
        {"skip-its limited amount", Number(skipIts.limitedOfferSkipItsAmount), 1},
        {"skip-its limited price", Number(skipIts.limitedOfferCoinCost), 50},
        {"skip-its restock", Number(skipIts.limitedOfferCooldown), 259200},
        {"billboard level", Number(billboards.unlockLevel), 5},
        {"billboard gap", Number(billboards.levelCooldown), 1},
        {"churn threshold", Number(churn.level4ChurnProbabilityThreshold), -1},
        {"churn intervention", Number(churn.useIntervention), 1},
    };
    for (const auto& [field, value, shipped] : fields) EXPECT_EQ(value, shipped) << field;
    EXPECT_FALSE(churn.IsValid);
    // The eye-break record alone keeps no built-in values of its own: what it leaves out is zero or absent, and
    // without intervals no break is scheduled.
    EXPECT_EQ(eyeBreak.ufoCoinCost, 0);
    EXPECT_EQ(eyeBreak.minLevelToShowNonForcedFlow, 0);
    EXPECT_FALSE(eyeBreak.firstEyeBreak.has_value());
    EXPECT_FALSE(eyeBreak.subsequentBreaks.has_value());
}

}  // namespace
}  // namespace tandix
