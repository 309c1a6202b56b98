/*
 * Plays levels and checks that whatever covers them, be it an ad, an eye break or an offer, stops
 * the clock and then gives the level back. The fixture makes the levels small and enables the
 * eye-break and pause ads; Play then gives the level and enters it, so a test's own configuration
 * has to come before that call. Most tests follow a chain of popups by command and use
 * IsClockRunning as proof that the level is held or free. The last ones cover billboards among the
 * items and the flying chest.
 */
#include "AdsTest.h"

#include "core/session/SessionDataController.h"
#include "gameplay/billboards/GadsmeItem.h"
#include "level_ui/eye_break/EyeBreakController.h"
#include "level_ui/flying_chest/FlyingChestController.h"

#include "drive/Level.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "platform/runtime/Scenes.h"

namespace tandix {
namespace {

class InLevelAds : public AdsTest {
protected:
    InLevelAds() {
        UseSmallTray();
        // Level ends are left out, so finishing a level shows no interstitial unless a test
        // replaces this list.
        Configure("interstitial_configs", Json(R"({"placements":[{"placementType":"EyeBreak","enabled":true},
            {"placementType":"PauseGame","enabled":true}]})"));
    }

    void Play(int level) {
        WaitForMenu();
        Do(fmt::format("give level {}\nplay\nwait 1", level));
    }

    static EyeBreakController& EyeBreak() { return *FindLevel()->EyeBreakController; }

    bool IsClockRunning() {
        // Lets three seconds of game time pass and looks for a lower countdown, so a call also
        // moves the level on by that much.
        const int seconds = FindLevel()->CurrentCountdownSeconds;
        Do("wait 3");
        return FindLevel()->CurrentCountdownSeconds < seconds;
    }

    /// The clips started since last asked.
    std::vector<std::string> Clips() {
        std::vector<std::string> clips;
        // Asking also clears the list, which is why tests send `sounds` just before the tap they
        // want to hear.
        for (const json::Value& sound : Do("sounds")["sounds"].Items()) clips.push_back(sound["clip"].AsText());
        return clips;
    }

    int BillboardsInTray() {
        const json::Value items = State("/items");
        // Compares the name of each item, so a complete pair gives 2.
        return static_cast<int>(std::ranges::count(items.Items(), json::Value("BillboardAds"),
                                                   [](const json::Value& item) { return item["name"]; }));
    }
};

TEST_F(InLevelAds, TheEyeBreakStopsTheClockUntilItsReportCloses) {
    // Ten rows of four are 40 items, or 20 pairs.
    UseSmallTray(10);  // more than 18 pairs
    Configure("hold_interstitial_combo_amount", 5);
    Configure("timeout_report_config", Json(R"({"ufoCoinCost":50,"minLevelToShowNonForcedFlow":200,
        "firstEyeBreak":{"cooldown":3},"subsequentBreaks":{"cooldown":180}})"));
    Play(10);
    Do("until popup EyeBreakPopup");
    // Read as the break opens and compared after the ad and three seconds of the report, so time
    // lost in either would show.
    const int seconds = FindLevel()->CurrentCountdownSeconds;
    Do("until text Thanks for watching!\ntap #close\nuntil popup TimeoutReportPopup\nwait 3");
    EXPECT_EQ(FindLevel()->CurrentCountdownSeconds, seconds);
    // The next break is due at the first cooldown plus the subsequent one: 3 + 180.
    EXPECT_EQ(FindLevel()->SecondsSinceLevelStartToShowEyeBreak, 183);
    Do("tap #continue");
    EXPECT_TRUE(IsClockRunning());
}

TEST_F(InLevelAds, AnAdOverALevelHoldsItsClockAndTakesEveryTouch) {
    Play(10);
    const std::pair<const char*, std::function<void()>> shows[] = {
        {"interstitial", [] { Ads().ShowInterstitial(Ads().InterstitialAdUnitId(), "Test", false); }},
        {"video", [] { Ads().ShowRewardedVideo("Test"); }},
    };
    for (const auto& [kind, show] : shows) {
        show();
        Do("wait 0.2");
        ASSERT_TRUE(IsAdOnScreen()) << kind;
        // The check takes three seconds with the ad still up, and the pause button is tried before
        // WatchAd closes it.
        EXPECT_FALSE(IsClockRunning()) << kind;
        EXPECT_FALSE(Try("tap #pause")) << kind;
        WatchAd();
        EXPECT_TRUE(IsClockRunning()) << kind;
    }
}

TEST_F(InLevelAds, TheEyeBreakEndsAlsoWithoutAnAd) {
    // The fault makes the break log this error, which is expected here.
    AllowError("Eye break interstitial failed to load.");
    Play(10);
    for (const char* fault : {"ads noshow", "ads noload"}) {
        Do(fault);
        EyeBreak().ShowEyeBreak();
        Do("until popup TimeoutReportPopup\nwait 3\ntap #continue");
        EXPECT_TRUE(IsClockRunning()) << fault;
        // No popup may remain, or the second fault would start from a covered level.
        EXPECT_TRUE(State("/popup").IsNull()) << fault;
    }
}

TEST_F(InLevelAds, TheEyeBreakDialShowsItsNumberOnlyAfterTheLeadIn) {
    Play(11);
    EyeBreak().StartEyeBreakCountdown(false);
    const auto showsAlone = [this](const char* text) {
        // Looks for a text that equals the number exactly, so a longer text that merely contains
        // it does not count.
        return std::ranges::count(State("/texts").Items(), json::Value(text)) > 0;
    };
    Do("wait 0.3");
    EXPECT_FALSE(showsAlone("10")) << "during the lead-in";
    // At 0.7 seconds the lead-in is over and the dial reads 10; a second later it reads 9.
    Do("wait 0.4");
    EXPECT_TRUE(showsAlone("10"));
    Do("wait 1");
    EXPECT_TRUE(showsAlone("9"));
}

TEST_F(InLevelAds, ASpenderGetsTheEyeBreakOnlyByAskingForIt) {
    Play(10);
    EXPECT_FALSE(EyeBreak().IsHighValueUser());
    Player().SetPurchasedTotalGoldCount(100000);
    // With `true` the countdown comes with a tutorial, which holds the clock until its button is
    // tapped.
    EyeBreak().StartEyeBreakCountdown(true);
    EXPECT_FALSE(IsClockRunning()) << "the tutorial";
    Do("sounds\ntap #ok");
    EXPECT_EQ(Clips(), std::vector<std::string>()) << "its button is silent";
    // The dial counts from 10 after a short lead-in, so 11 seconds see it run out. Without a tap
    // no break may open, and the chance to ask for one is gone.
    Do("wait 11");
    EXPECT_TRUE(State("/popup").IsNull());
    EXPECT_FALSE(EyeBreak().IsEyeBreakOptInAvailable);

    EyeBreak().StartEyeBreakCountdown(false);
    // This time the button is tapped while the dial runs, so the break opens and is counted as
    // asked for.
    Do("wait 1\nsounds\ntap #eye-break");
    EXPECT_EQ(Clips(), (std::vector<std::string>{"button", "eye_break_opening"})) << "the click, then the break's";
    EXPECT_EQ(Player().GetTimesPlayerOptedInToAdBreak(), 1);
    EXPECT_EQ(Player().GetNumberOfTimesUserHasSeenAdBreakTutorial(), 3);
}

TEST_F(InLevelAds, TheRemoveAdsOfferComesOnceAndHandsTheLevelBack) {
    Configure("remove_ads_popup_ab", 1);
    Play(10);
    Do("tap #pause\nwait 1\ntap #continue\nuntil text Thanks for watching!\ntap #close\nuntil popup RemoveAdsPopup");
    // The offer has taken over from the ad, so the level must still be held until it is closed.
    EXPECT_FALSE(IsClockRunning());
    Do("tap #close");
    EXPECT_TRUE(IsClockRunning());

    // The same path a second time: the ad comes again but no offer does, so the clock runs as soon
    // as the ad is closed.
    Do("tap #pause\nwait 1\ntap #continue\nuntil text Thanks for watching!\ntap #close");
    EXPECT_TRUE(IsClockRunning());
}

TEST_F(InLevelAds, TheRemoveAdsOfferAfterAnEyeBreakLeadsBackToItsReport) {
    Configure("remove_ads_popup_ab", 1);
    Play(10);
    EyeBreak().ShowEyeBreak();
    // The offer comes between the ad and the report. Closing it must lead to the report and not
    // straight to the level, whose clock the report gives back.
    Do("until text Thanks for watching!\ntap #close\nuntil popup RemoveAdsPopup\nwait 1\ntap #close");
    Do("until popup TimeoutReportPopup\nwait 1\ntap #continue");
    EXPECT_TRUE(IsClockRunning());
}

TEST_F(InLevelAds, TheRemoveAdsOfferAfterALevelWaitsForTheNextOne) {
    Configure("remove_ads_popup_ab", 1);
    // Replaces the fixture's list, so that the level's end is the one placement that can bring an
    // ad.
    Configure("interstitial_configs", Json(R"({"placements":[{"placementType":"LevelEnd","enabled":true}]})"));
    Play(10);
    Do("match all\nuntil popup StarPopup\ntap #claim\nuntil button #next\nwait 2\ntap #next");
    // The ad belongs to the level just won but shows after `#play`, so the offer lies over the
    // next level and has to hold that one's clock.
    Do("until popup PreLevelPowerUpPopup\ntap #play\nuntil text Thanks for watching!\ntap #close");
    Do("until popup RemoveAdsPopup");
    EXPECT_FALSE(IsClockRunning());
    Do("tap #close\nwait 3");
    EXPECT_TRUE(IsClockRunning());
}

// Ad-free time answers the pause popup's ad at once, before that popup has closed and resumed the level.
TEST_F(InLevelAds, TheRemoveAdsOfferAlsoFollowsAnAdThatWasSwallowedAndHoldsTheLevel) {
    Configure("remove_ads_popup_ab", 1);
    Play(10);
    Player().SetAdBlockTimeRemaining(600);
    Do("tap #pause\nwait 1\ntap #continue\nuntil popup RemoveAdsPopup\nwait 1");
    // If closing the pause popup resumed the level beneath the offer, the countdown would fall
    // here.
    EXPECT_FALSE(IsClockRunning());
    Do("tap #close");
    EXPECT_TRUE(IsClockRunning());
    EXPECT_TRUE(State("/popup").IsNull());
}

TEST_F(InLevelAds, ASwallowedEyeBreakAdStillLeadsToTheOfferAndThenToItsReport) {
    Configure("remove_ads_popup_ab", 1);
    Play(10);
    // The ad is swallowed at once, so nothing has to be closed before the offer appears.
    Player().SetAdBlockTimeRemaining(600);
    EyeBreak().ShowEyeBreak();
    Do("until popup RemoveAdsPopup\nwait 1");
    EXPECT_FALSE(IsClockRunning());
    Do("tap #close\nuntil popup TimeoutReportPopup\nwait 1");
    // The level passes from the offer to the report without running in between.
    EXPECT_FALSE(IsClockRunning());
    Do("tap #continue");
    EXPECT_TRUE(IsClockRunning());
}

TEST_F(InLevelAds, ASwallowedAdOnTheWayHomeLeadsToNoOffer) {
    Configure("remove_ads_popup_ab", 1);
    Play(10);
    Player().SetAdBlockTimeRemaining(600);
    Do("tap #pause\nwait 1\ntap #home\nuntil popup QuitGameConfirmPopup\ntap #quit\nuntil scene MenuScene\nwait 2");
    // Another popup may be open in the menu, so the name is compared instead of asking for none.
    EXPECT_NE(State("/popup")["name"], json::Value("RemoveAdsPopup"));
    // The offer comes once, so a way home without it must not use it up.
    EXPECT_FALSE(Controllers().SessionDataController->IsFirstRemoveAdsPopupShown);
}

TEST_F(InLevelAds, BillboardsPlayAsAPairInEverySecondLevel) {
    Configure("gadsme_config", Json(R"({"enabled":true,"unlockLevel":10,"levelCooldown":1})"));
    Play(10);
    EXPECT_EQ(BillboardsInTray(), 2);
    Do("home\nplay\nwait 1");
    // The pair was not matched the first time, so it has not started the cooldown.
    EXPECT_EQ(BillboardsInTray(), 2) << "the same level again";
    // Matching the pair records level 10. With a cooldown of 1 that leaves out level 11, and level
    // 12 is the first to have billboards again.
    Do("match all\nhome");
    EXPECT_EQ(Player().GetLastLevelGadsmeItemWasMatched(), 10);

    Play(11);
    EXPECT_EQ(BillboardsInTray(), 0);
    Do("home");
    Play(12);
    EXPECT_EQ(BillboardsInTray(), 2);
}

TEST_F(InLevelAds, ALevelClosedWithItsBillboardsResumesWithThePair) {
    Configure("gadsme_config", Json(R"({"enabled":true,"unlockLevel":10,"levelCooldown":1})"));
    Play(10);
    Do("match 2\nwait 3");
    // Kept to prove that the level after the restart is the same attempt and not a new one, which
    // would have a pair as well.
    const int matches = FindLevel()->Attempt().matchesMade;
    Do("restart\nuntil scene MenuScene\nplay");
    // A resumed level is waited for by its state, because `play` returns before it is in the game.
    Game().WaitUntil("play", [] { return FindLevel() && FindLevel()->CurrentState == GameStates::InGame; });
    Do("wait 2");
    EXPECT_EQ(FindLevel()->Attempt().matchesMade, matches) << "resumed";
    EXPECT_EQ(BillboardsInTray(), 2);
}

TEST_F(InLevelAds, AHeldBillboardIsTurnedOnlyAboutTheVerticalAxis) {
    Configure("gadsme_config", Json(R"({"enabled":true,"unlockLevel":10,"levelCooldown":1})"));
    Play(10);
    std::vector<GadsmeItem*> billboards = Scenes::Root().FindAllInChildren<GadsmeItem>();
    // The billboards may hang under the root that outlives scenes, so that one is searched when
    // the scene has none.
    if (billboards.empty()) billboards = Scenes::PersistentRoot().FindAllInChildren<GadsmeItem>();
    ASSERT_FALSE(billboards.empty());
    GadsmeItem& billboard = *billboards.front();
    billboard.StartMoveItem(billboard.GetNode().Layer());
    const Quat turned = billboard.GetNode().Rotation();
    const Quat halfTurn = Euler({0, 180, 0});
    // A rotation and its negated quaternion are the same turn, so the dot product may be 1 or -1;
    // its absolute value covers both.
    EXPECT_NEAR(std::abs(glm::dot(turned, halfTurn)), 1, 1e-4f);
}

TEST_F(InLevelAds, TheFlyingChestPaysForOneVideoInALevel) {
    // Below level 10, where the small tray does not apply.
    Play(4);
    const std::vector<FlyingChestController*> chests = Scenes::Root().FindAllInChildren<FlyingChestController>();
    ASSERT_EQ(chests.size(), 1u) << "the level scene holds one";
    FlyingChestController& chest = *chests.front();
    ASSERT_TRUE(chest.IsShowFlyingRewardAvailable());
    const int gold = Player().GetGold();
    chest.ShowFlyingChestItem();
    Do("wait 1\ntap #flying-chest");
    WatchAd();
    // Clears the sounds of the ad and the tap before it, so that just those of opening the chest
    // are compared.
    Do("sounds\ntap Open\nwait 1");
    EXPECT_EQ(Clips(), std::vector<std::string>{"button"}) << "the chest opens without a sound of its own";
    Do("tap Claim");
    EXPECT_EQ(Player().GetGold(), gold + 10);
    EXPECT_TRUE(IsClockRunning());
    // Resetting the chest must not make it available again in a level where it has already paid.
    chest.ResetFlyingChestItem();
    EXPECT_FALSE(chest.IsShowFlyingRewardAvailable());
}

}  // namespace
}  // namespace tandix
