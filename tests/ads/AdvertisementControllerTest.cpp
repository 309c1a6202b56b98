/*
 * Tests the ad controller from outside, through console commands, through events raised by hand on
 * the mediation service, and through the preferences and player counters it leaves behind. Where a
 * value is kept for the next run, a test restarts the game and looks again. Faults set with `ads`
 * stay in force until another is set, so a test that needs a working ad afterwards gives `ads ok`.
 */
#include "AdsTest.h"
#include "core/support/HelpshiftController.h"
#include "economy/links/VideoAdRewardPopup.h"
#include "local/sdk/LocalAdMediation.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// The preference that must outlive a run which ends during an ad, and that must be gone after an
// ad that failed.
constexpr const char* FreezeMarker = "AdvertisementFreezeStatus";

class Advertisement : public AdsTest {
protected:
    static void ShowInterstitial() { Ads().ShowInterstitial(Ads().InterstitialAdUnitId(), "Test", false); }

    /// The app-open settings of one run govern the next.
    void RestartWithAppOpenAds(const char* fault) {
        // The first run has to reach the menu with these settings before the restart. The fault is
        // set after the restart, so that it acts on the run that opens with an ad.
        Configure("app_open_ad_config", Json(R"({"ShowAppOpenAd":true,"AppOpenCooldown":1,"ShowAppResumeAd":true,
            "AppResumeBGTime":30,"AdLoadTimeout":4,"NoAdLoadingTime":1})"));
        WaitForMenu();
        Game().Restart();
        Do(fault);
    }
};

TEST_F(Advertisement, AnInterstitialOnScreenRefusesASecond) {
    WaitForMenu();
    const auto refusals = Count(Ads().OnCannotShowInterstitialOneAlreadyShowing);
    const auto closes = Count(Ads().OnInterstitialAdClosed);
    ShowInterstitial();
    // One second in, `back` must not close the ad, so the second request meets it still on screen.
    Do("wait 1\nback");
    ShowInterstitial();
    EXPECT_EQ(*refusals, 1);
    EXPECT_EQ(*closes, 0) << "it cannot be closed for two seconds";

    // Brings the total to 2.2 seconds, just past the two for which the ad cannot be closed.
    Do("wait 1.2\nback\nwait 0.2");
    EXPECT_EQ(*closes, 1);
    EXPECT_FALSE(Ads().IsAdShown);
    // The refused request is not counted as a show.
    EXPECT_EQ(Player().GetInterstitialShowCount(), 1);
}

TEST_F(Advertisement, AVideoThatIsRefusedAtTheLastMomentFails) {
    WaitForMenu();
    const auto failures = Count(Ads().OnRewardedAdFailedToDisplay);
    // The ad expires between the test for it and the call that shows it.
    Log::OnLine().Add([](LogType, const std::string& line) {
        // This log line falls between the test and the call, so setting the fault here makes the
        // ad disappear at that moment.
        if (line.ends_with("ShowMaxRewardedVideo"))
            dynamic_cast<LocalAdMediation&>(Service<AdMediation>()).SetFault(LocalAdMediation::Fault::Load);
    });
    // Logging is on just around the call, since the listener above depends on a log line.
    ZundLogController::SetLoggingEnabled(true);
    Ads().ShowRewardedVideo("Test");
    ZundLogController::SetLoggingEnabled(false);
    EXPECT_EQ(*failures, 1);
    EXPECT_FALSE(Prefs::HasKey(FreezeMarker));
}

TEST_F(Advertisement, OnlyARunThatEndsDuringAnAdIsReportedAsFrozen) {
    WaitForMenu();
    // An ad that fails to show must not leave the marker, or the next start would report a freeze
    // that never was. Both formats are tried.
    Do("ads noshow");
    ShowInterstitial();
    Do("wait 1");
    EXPECT_FALSE(Prefs::HasKey(FreezeMarker));
    Ads().ShowRewardedVideo("Test");
    Do("wait 1\nads ok");
    EXPECT_FALSE(Prefs::HasKey(FreezeMarker));

    Ads().ShowRewardedVideo("Test");
    Do("wait 1");
    // Ends the run while the video is open, so no close event can remove the marker. The next run
    // reports it and then clears it.
    Game().Restart();
    WaitForMenu();
    const auto reports = Events("ad_freeze");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front()["ad_type"], "RewardedVideo");
    EXPECT_FALSE(Prefs::HasKey(FreezeMarker));
}

TEST_F(Advertisement, RevenueIsReportedOnceItAddsUp) {
    WaitForMenu();
    MediatedAd ad;
    const auto pay = [&ad](double revenue) {
        ad.revenue = revenue;
        Service<AdMediation>().Events(AdFormat::Rewarded).OnRevenuePaid.Raise("unit", &ad);
    };
    // Two payments of 0.04 make 0.08, which is not yet reported; the third makes 0.12 and is. The
    // -1.0 between them must be left out, or the total could not come to 0.12.
    for (const double revenue : {0.04, -1.0, 0.04}) pay(revenue);
    EXPECT_TRUE(Events("zund_ad_revenue").empty());
    pay(0.04);
    EXPECT_FALSE(Events("zund_ad_revenue").empty());
    // Reporting empties the running sum, while the lifetime total keeps the whole 0.12.
    EXPECT_EQ(Player().GetCurrentAdLifeTimeValue(), 0);
    EXPECT_FLOAT_EQ(Player().GetTotalAdLifeTimeValue(), 0.12f);
}

TEST_F(Advertisement, AScriptSaysWhatTheAdsReport) {
    WaitForMenu();
    Do("ads creative promo-7\nads revenue 0.05");
    const float lifetimeValue = Player().GetTotalAdLifeTimeValue();
    Ads().ShowRewardedVideo("Test");
    WatchAd();
    EXPECT_EQ(Prefs::GetString("LastSeenRewarded"), "promo-7");
    EXPECT_NEAR(Player().GetTotalAdLifeTimeValue() - lifetimeValue, 0.05f, 1e-4f);

    Do("ads creative house\nads revenue house");
    Ads().ShowRewardedVideo("Test");
    WatchAd();
    EXPECT_NE(Prefs::GetString("LastSeenRewarded"), "promo-7");
    // Still measured from the value taken at the start: 0.05 from the scripted ad and 0.01 from
    // the house ad.
    EXPECT_NEAR(Player().GetTotalAdLifeTimeValue() - lifetimeValue, 0.06f, 1e-4f);
    EXPECT_FALSE(Try("ads revenue -1"));
}

TEST_F(Advertisement, ThePriceFloorStepsDownWithEachFailedLoad) {
    Configure("floor_waterfall_experiment_enabled", true);
    WaitForMenu();
    auto& sdk = dynamic_cast<LocalAdMediation&>(Service<AdMediation>());
    const std::string unit = Settings::GetString("interstitialAdUnit");
    MediatedAd ad;
    ad.revenue = 0.002;
    sdk.Events(AdFormat::Interstitial).OnLoaded.Raise(unit, &ad);
    // The floor is read before each failure, so "6" belongs to the successful load above and "4"
    // to the first failure. The second "0" shows that it stays there when loads go on failing.
    for (const char* floor : {"6", "4", "3.6", "3", "2", "0", "0"}) {
        EXPECT_EQ(sdk.GetInterstitialExtraParameter(unit, "jC7Fp"), floor);
        sdk.Events(AdFormat::Interstitial).OnLoadFailed.Raise(unit, {});
    }
}

TEST_F(Advertisement, TheBannerHeedsTheLevelGateAndAdFreeTime) {
    WaitForMenu();
    const auto shows = [] {
        // Hides the banner first, so that the answer comes from this request and not from a banner
        // left by the last one.
        Ads().HideBanner();
        Ads().ShowBanner(BannerPlacement::Level);
        return Ads().IsBannerShown;
    };
    EXPECT_FALSE(shows());
    Do("give level 2");
    EXPECT_TRUE(shows());
    Player().SetAdBlockTimeRemaining(10);
    EXPECT_FALSE(shows());
}

TEST_F(Advertisement, TheMenuOpensAfterTheStartAd) {
    RestartWithAppOpenAds("ads ok");
    // The scene is checked while the ad is open, which shows that the menu waits for it to close.
    Do("until text Thanks for watching!\nexpect /scene \"StarterScene\"\ntap #close\nuntil scene MenuScene");
}

TEST_F(Advertisement, TheMenuOpensWhenTheStartAdFailsToShow) {
    RestartWithAppOpenAds("ads noshow");
    Do("until scene MenuScene");
    // An ad that loaded but failed to show still leaves a watch time; one that never loaded, in
    // the test after this, leaves none.
    EXPECT_TRUE(Prefs::HasKey("LastAppOpenWatchTime"));
}

TEST_F(Advertisement, TheMenuOpensWhenTheStartAdNeverLoads) {
    RestartWithAppOpenAds("ads noload");
    Do("until text Watch an AD from our sponsor while game loads\nuntil scene MenuScene");
    EXPECT_FALSE(Prefs::HasKey("LastAppOpenWatchTime"));
}

TEST_F(Advertisement, AResumeAdFollowsOnlyALongAbsenceThatWasNotAtTheSupportDesk) {
    Configure("app_open_ad_config", Json(R"({"ShowAppResumeAd":true,"AppResumeBGTime":30,"AdLoadTimeout":4})"));
    WaitForMenu();
    // One second short of AppResumeBGTime, which is 30.
    Do("pause\nskip 29\nresume\nwait 0.1");
    EXPECT_FALSE(Shows("Welcome back!"));
    // Holds back the ad for one return. The same absence further down brings the ad without the
    // flag being reset here.
    Controllers().HelpshiftController->hasFocusedToHelpshift = true;
    Do("pause\nskip 30\nresume\nwait 0.1");
    EXPECT_FALSE(Shows("Welcome back!"));

    Do("pause\nskip 30\nresume\nuntil text Welcome back!\nuntil text Thanks for watching!\ntap #close");
    // With nothing to load, the welcome screen must give up by itself; 7.2 seconds leave room
    // beyond the load timeout of 4.
    Do("ads noload\npause\nskip 30\nresume\nuntil text Welcome back!\nwait 7.2");
    EXPECT_FALSE(Shows("Welcome back!"));
}

TEST_F(Advertisement, TheVideoRewardPopupIgnoresVideosThatAreNotItsOwn) {
    WaitForMenu();
    int claims = 0;
    VideoAdRewardPopUpArgs args{.OnCollectButtonClicked = {Unowned, [&] { ++claims; }}};
    args.Coins = 100;
    Popups().ShowVideoAdRewardPopup(args);
    // Closing its own video after one second earns nothing. The popup must then not take the
    // reward of the video that is shown elsewhere and watched to the end.
    Do("wait 0.5\ntap #watch\nwait 1\ntap #close\nwait 1");
    Ads().ShowRewardedVideo("Elsewhere");
    WatchAd();
    Do("tap #watch\nwait 1\ntap #close\nwait 1");
    EXPECT_EQ(claims, 0);

    // A tap while no video is loaded must not leave the popup stuck: three seconds after ads work
    // again, the button starts one that pays.
    Do("ads noload\ntap #watch\nads ok\nwait 3\ntap #watch");
    WatchAd();
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(State("/popup").IsNull());
}

TEST_F(Advertisement, ANewPlayerLeavesTheWaterfallAsTheFifthInterstitialCloses) {
    Configure("new_user_waterfall", "5_Ads");
    WaitForMenu();
    const std::string newUserUnit = Settings::GetString("newUserInterstitialAdUnit");
    for (int seen = 0; seen < 5; ++seen) {
        EXPECT_EQ(Ads().InterstitialAdUnitId(), newUserUnit) << seen;
        // The hidden event is raised by hand with no ad behind it, so the count is raised by hand
        // first. The unit is still the new user's at counts 0 to 4 and changes when the event
        // arrives at 5.
        Player().IncreaseInterstitialShowCount();
        Service<AdMediation>().Events(AdFormat::Interstitial).OnHidden.Raise(newUserUnit, nullptr);
    }
    EXPECT_EQ(Ads().InterstitialAdUnitId(), Settings::GetString("interstitialAdUnit"));
}

}  // namespace
}  // namespace tandix
