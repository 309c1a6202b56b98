/*
 * Runs the game from its first scene to the menu and checks the timing of the scenes, the loading
 * bars, the start ad and what a restart keeps or renews. SecondsUntil plays on until a scene is
 * active and returns the time it took, so calls in a row measure the stages of one start. Settings
 * given through Configure are fetched during a start, which is why several tests reach the menu
 * once and restart before they measure. Other tests change scenes by hand or make a second
 * controller registry and check that the first stays in charge.
 */
#include "analytics/publisher/WexaCore.h"
#include "core/config/ConfigController.h"
#include "core/events/EventSystemController.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "economy/catalogue/ItemCatalogue.h"
#include "economy/catalogue/ItemLooks.h"
#include "platform/device/Device.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Screen.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/widgets/ProgressBarWidget.h"
#include "support/GameTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

class StartupTest : public GameTest {
protected:
    /// Real seconds until that scene has been built.
    double SecondsUntil(const std::string& scene) {
        // Fetched before the clock is read, so that making the game isn't counted.
        Driver& game = Game();
        const double start = Time::RealNow();
        game.WaitUntil(scene, [&] { return Scenes::ActiveName() == scene; });
        return Time::RealNow() - start;
    }

    /// How many of the publisher's analytics events since the last call mention that text.
    int PublisherEventsWith(const std::string& text) {
        const json::Value answer = Do("wait 10\nevents");  // they are held back at first
        // Searches the whole written event, so the text may be the event's name or stand anywhere
        // in its data.
        return static_cast<int>(std::ranges::count_if(answer["events"].Items(), [&](const json::Value& event) {
            return event["sink"] == "publisher" && json::Write(event).find(text) != std::string::npos;
        }));
    }

    static SceneLoadingController& SceneLoading() { return *Controllers().SceneLoadingController; }
};

TEST_F(StartupTest, TheScenesFollowOnTimeAndTheLoadingTimeIsThatFetchedBefore) {
    constexpr double Fade = 0.5;
    Configure("app_open_ad_config", json::Value::Object({{"NoAdLoadingTime", 1}}));
    EXPECT_NEAR(SecondsUntil("LoadingScene"), 1.5, 0.1);
    EXPECT_LT(SecondsUntil("StarterScene"), 6.3);
    // The configured loading time of 1 second arrives too late for this start, which still takes 3
    // seconds and the fade.
    EXPECT_NEAR(SecondsUntil("MenuScene"), 3 + Fade, 0.2);

    Game().Restart();
    SecondsUntil("StarterScene");
    // The value fetched during the first start now holds: 1 second and the fade, 1.5 in all.
    EXPECT_NEAR(SecondsUntil("MenuScene"), 1 + Fade, 0.2);
}

TEST_F(StartupTest, BothLoadingBarsFillOnTheirSchedule) {
    // The handle turns false once the widget is destroyed, so a bar that goes with its scene can
    // be noticed.
    const auto bar = [] { return Handle<ProgressBarWidget>(Scenes::Root().FindInChildren<ProgressBarWidget>()); };
    SecondsUntil("LoadingScene");
    // Each step adds one share of the publisher's modules and one more; the bar stops at 90 %.
    const float share = 1.0f / static_cast<float>(WexaCore::ModuleCount() + 1);
    std::vector<std::string> shown;
    // The bar is looked up once, and the loop reads it every hundredth of a second until the scene
    // changes.
    for (const Handle<ProgressBarWidget> boot = bar(); Scenes::ActiveName() == "LoadingScene"; Do("wait 0.01")) {
        ASSERT_TRUE(boot);
        EXPECT_LE(boot->Value(), 0.9f);
        const std::string text = State("/texts/0").AsText();
        // Notes a text only when it differs from the last one, and leaves out the 0% shown before
        // the first step.
        if (text != "0%" && (shown.empty() || shown.back() != text)) shown.push_back(text);
    }
    std::vector<std::string> steps;
    // Lists the texts the bar may show. With three modules the share is 0.25, giving 25%, 50%, 75%
    // and then 90%, because the fourth step would pass the limit and is cut to it.
    for (int step = 1; share * static_cast<float>(step - 1) < 0.9f; ++step) {
        steps.push_back(fmt::format("{}%", RoundToInt(std::min(share * static_cast<float>(step), 0.9f) * 100)));
    }
    EXPECT_THAT(shown, testing::IsSubsetOf(steps)) << "some may fall in one frame";
    EXPECT_EQ(shown.back(), "90%");

    Do("until text Loading...");
    const Handle<ProgressBarWidget> starter = bar();
    // One reading a second over the three seconds of the starter scene; the half second that
    // remains is the fade.
    for (const auto [fill, tolerance] : {std::pair{0.9f, 0.03f}, {0.95f, 0.005f}, {0.99f, 0.005f}}) {
        EXPECT_EQ(Scenes::ActiveName(), "StarterScene");
        Do("wait 1");
        ASSERT_TRUE(starter);
        EXPECT_NEAR(starter->Value(), fill, tolerance);
    }
    EXPECT_NEAR(SecondsUntil("MenuScene"), 0.5, 0.2);
}

// The bar runs toward 90 % while the ad loads and is full once the ad is there to show.
TEST_F(StartupTest, TheStartAdBarFillsWhenTheAdIsReady) {
    Configure("app_open_ad_config", json::Value::Object({{"ShowAppOpenAd", true}, {"AppOpenCooldown", 1}}));
    // The first run to the menu fetches the ad settings, so the start ad belongs to the restart.
    Do("until scene MenuScene\nrestart\nuntil text Watch an AD from our sponsor while game loads");
    const Handle<ProgressBarWidget> bar(Scenes::Root().FindInChildren<ProgressBarWidget>());
    float fullest = 0;
    // The bar may be destroyed along with its scene, so the handle is tested before each reading.
    while (Scenes::ActiveName() == "StarterScene" && bar) {
        fullest = std::max(fullest, bar->Value());
        Do("wait 0.05");
    }
    EXPECT_EQ(fullest, 1.0f);
    Do("until scene MenuScene");
}

TEST_F(StartupTest, TheMenuOpensWhenTheAppOpenAdDoesNotLoadOrDoesNotShow) {
    constexpr double Fade = 0.5;
    Configure("app_open_ad_config",
              json::Value::Object({{"ShowAppOpenAd", true}, {"AppOpenCooldown", 1}, {"AdLoadTimeout", 5}}));
    // The ads are told not to load after the restart, so the order applies to the start that is
    // measured.
    Do("until scene MenuScene\nrestart\nads noload");
    SecondsUntil("StarterScene");
    // Nothing loads, so the menu waits out the full AdLoadTimeout of 5 seconds and then fades.
    EXPECT_NEAR(SecondsUntil("MenuScene"), 5 + Fade, 0.2);
    EXPECT_EQ(PublisherEventsWith("AppStartLoadTimeout"), 1);

    Do("restart\nads noshow");
    SecondsUntil("StarterScene");
    // This ad loads but can't be shown, and the menu must come without waiting for the timeout.
    EXPECT_LT(SecondsUntil("MenuScene"), 5);
    EXPECT_EQ(PublisherEventsWith("AppStartLoadSuccess"), 1);
}

TEST_F(StartupTest, OnIosTheGameStartsPlaysAndRestoresPurchases) {
    // Makes the game without running a frame, so that every scene of the start sees the iOS
    // platform set next.
    Game();
    Device::Info().platform = DevicePlatform::IOS;
    Do("until scene MenuScene\nexpect /user/Gold 300\nopen SettingsPopup\ntap #restore\nuntil no popup\nplay\nmatch "
       "all\nhome");
}

TEST_F(StartupTest, WhatIdentifiesTheInstallSurvivesARestart) {
    const auto identity = [] {
        return std::tuple(Controllers().SessionDataController->AdvertisingIdentifier,
                          Controllers().ConfigController->DeviceUniqueSegment, Prefs::GetInt("LastUpdateTimestamp"));
    };
    Do("until scene MenuScene");
    const auto first = identity();
    EXPECT_FALSE(SessionDataController::IsAdIdInvalid(std::get<0>(first)));
    Do("restart\nuntil scene MenuScene\nexpect /user/SessionCount 2");
    // An ordinary restart must keep all three values, the time of the last update among them.
    EXPECT_EQ(identity(), first);

    // Only a new version moves the time of the last update forward.
    Game().Options().engine.version = "1.1.0";
    Do("restart\nuntil scene MenuScene");
    EXPECT_GT(Prefs::GetInt("LastUpdateTimestamp"), std::get<2>(first));
}

TEST_F(StartupTest, AWideScreenIsDrawnAtThreeQuarters) {
    // The two widths lie on either side of the limit: 999 pixels are drawn in full, 1000 at 0.75.
    for (const auto [width, scale] : {std::pair{999, 1.0f}, {1000, 0.75f}}) {
        Game().Options().engine.width = width;
        Game().Restart();
        SecondsUntil("StarterScene");
        EXPECT_EQ(Screen::RenderScale(), scale);
    }
}

TEST_F(StartupTest, ASceneChangeDropsThePopupsAndRestoresTime) {
    Do("open SettingsPopup");
    Popups().ShowHelpAndSupportPopup();
    // A stopped clock must not hold up the scene change, and the change must set the scale back to
    // 1.
    Time::SetScale(0);
    std::vector<std::string> changes;
    SceneLoading().SceneChanged.Add(
        &SceneLoading(), [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });

    SceneLoading().OpenScene("GameplayScene", true);
    Do("wait 0.2");
    // Comes 0.2 seconds into the first change and takes its place: no change to GameplayScene is
    // heard.
    SceneLoading().OpenScene("MenuScene", true);
    // The way to the menu leads through EmptyScene, and the popups must be gone by then.
    SecondsUntil("EmptyScene");
    EXPECT_FALSE(Popups().IsPopupActive());
    SecondsUntil("MenuScene");
    // The menu is already the active scene before listeners are told of the change; that follows
    // within the next second.
    EXPECT_THAT(changes, testing::IsEmpty());
    Do("wait 1");
    EXPECT_THAT(changes, testing::ElementsAre("EmptyScene>MenuScene"));
    // The menu may open a popup of its own, so only the return of the old one is ruled out.
    EXPECT_NE(State("/popup"), "HelpAndSupportPopup");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StartupTest, ASecondRegistryIsReportedAndTheFirstStaysInCharge) {
    AllowError("ControllerManager already exist!!");
    AllowError("Adjust Controller Run Twice");
    Do("until scene MenuScene");
    const ControllerManager* first = &Controllers();
    const ControllerManager& second = ControllerManager::CreateWithControllers();
    EXPECT_EQ(&Controllers(), first);
    // The second registry does get controllers of its own, such as this one.
    EXPECT_TRUE(second.EventSystemController);
    // Its own ads and attribution copies stand down; it reaches the single instances.
    EXPECT_EQ(second.AdvertisementController(), first->AdvertisementController());
    EXPECT_EQ(second.AdjustController(), first->AdjustController());
    EXPECT_EQ(PublisherEventsWith("controllermanager_invoketwice"), 1);
    Do("play\nmatch 1");
}

TEST_F(StartupTest, ASecondRegistryLeavesTheRestoreOfPurchasesToTheFirstsStore) {
    AllowError("ControllerManager already exist!!");
    AllowError("Adjust Controller Run Twice");
    Do("until scene MenuScene");
    ControllerManager::CreateWithControllers();
    int restores = 0;
    // Sent through the first registry's event system. If the second registry's store answered as
    // well, the count would be 2.
    Controllers().EventSystemController->SendEvent(RestorePurchasesEvent({Unowned, [&restores] { ++restores; }}));
    // Waits beyond the first answer, so that a second one would still be counted.
    Do("wait 2");
    EXPECT_EQ(restores, 1);
}

TEST_F(StartupTest, OnlyTheFirstPreStarterLoadsTheStarterScene) {
    AllowError("Starter Scene Already being invoke");
    SecondsUntil("LoadingScene");
    // Loaded again while the first start is under way; the start must neither break off nor count
    // as a second session.
    Scenes::Load("PreStarterScene");
    Do("until scene MenuScene\nexpect /user/SessionCount 1");

    Scenes::Load("PreStarterScene");
    // Loaded by hand after the start, the scene leads nowhere: a second later it is still the
    // active one.
    Do("wait 1\nexpect /scene \"PreStarterScene\"");
    EXPECT_EQ(State("/errors").Size(), 1u);
}

// Before the menu the starter scene lets go of what nothing holds any more: here an item model that no level uses.
TEST_F(StartupTest, TheStarterSceneUnloadsUnusedAssetsBeforeTheMenu) {
    SecondsUntil("StarterScene");
    ItemLooks& looks = Global<ItemLooks>();
    // Asking for the model loads it, and the test keeps no hold on it, so it counts as unused.
    ASSERT_TRUE(looks.Asset(ItemCatalogue::Shipped().Entries().front().PairMatchItemType));
    EXPECT_EQ(looks.AssetCount(), 1u);
    SecondsUntil("MenuScene");
    EXPECT_EQ(looks.AssetCount(), 0u);
}

TEST_F(StartupTest, RestartGameStartsOverWithAFreshRegistry) {
    Do("until scene MenuScene");
    // A handle rather than a reference, since it turns false when the old registry is destroyed
    // and can still be tested then.
    const Handle<ControllerManager> old = Controllers();
    old->RestartGame();
    SecondsUntil("StarterScene");
    Do("until scene MenuScene");
    EXPECT_FALSE(old);
    // Asked of the new registry, which must have fetched the configuration for itself.
    EXPECT_TRUE(Controllers().ConfigController->IsRemoteConfigFetched);
    Do("play\nmatch all\nhome");
}

}  // namespace
}  // namespace tandix
