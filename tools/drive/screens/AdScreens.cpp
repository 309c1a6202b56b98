/*
 * Lists the samples that put ads, ad-free time, skip-its, eye breaks and the flying chest on
 * screen, each starting from the menu stage. Where a screen depends on the player's record, its
 * function writes that first and only then opens the screen through the ad controller, the popup
 * controller or a running level. Samples that need a level get there through EnterLevel, which
 * drives the app into one and hands back its scene controller.
 */
#include "ads/AdvertisementController.h"
#include "ads/ad_block/AdBlockController.h"
#include "ads/skip_its/SkipItsPopup.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "drive/Level.h"
#include "drive/Screens.h"
#include "economy/links/VideoAdRewardPopup.h"
#include "economy/store/AdBlockPanel.h"
#include "economy/store/SkipItsPanel.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "level_ui/eye_break/EyeBreakController.h"
#include "level_ui/flying_chest/FlyingChestController.h"
#include "level_ui/flying_chest/FlyingChestRewardPopup.h"
#include "local/sdk/HouseAdScreen.h"
#include "local/sdk/HouseAds.h"
#include "platform/runtime/Scenes.h"
#include "platform/sdk/AdMediation.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

AdvertisementController& Ads() {
    return *Controllers().AdvertisementController();
}

// One without the first level's lesson.
GamePlaySceneController& EnterLevel(Driver& driver) {
    // The wait stands last because FindLevel's result is dereferenced straight after the loop, so
    // the level has to exist by then.
    for (const char* command : {"give level 12", "give lives 5", "play", "wait 2"}) driver.Do(command);
    return *FindLevel();
}

// A template, so that one function fits the table for each panel type. The panel gets a canvas of
// its own, 50 steps above the HUD's layer.
template <class Panel>
void ShowAlone(Driver&) {
    CanvasOnGround(CanvasLayer::Hud + 50).SafeArea().Add(Column({View<Panel>()}).Width(1020));
}

void ShowInterstitial(Driver& driver) {
    // Ads load in the background, so showing one has to wait until it is there.
    driver.WaitUntil("an interstitial", [] { return Ads().IsInterstitialLoaded(); });
    Ads().ShowInterstitial(Ads().InterstitialAdUnitId(), "Sample", false);
    // Holds on until the house ad can be closed, so that the sample ends with the ad in that
    // state.
    driver.Wait(HouseAdScreen::ClosableAfterSeconds);
}

void ShowRewardedVideo(Driver& driver) {
    driver.WaitUntil("a video", [] { return Ads().IsRewardedVideoLoaded(); });
    Ads().ShowRewardedVideo("Sample");
}

void ShowBanner(Driver& driver) {
    // Cleared before the level starts, so that no ad-free time on the player's record holds the
    // banner back.
    Player().SetAdBlockTimeRemaining(0);
    EnterLevel(driver);
    Ads().ShowBanner(BannerPlacement::None);
}

void ShowVideoAdReward(Driver&) {
    VideoAdRewardPopUpArgs args;
    // The cast assigns only the BundleAmounts part of the args; anything else they hold keeps its
    // default.
    static_cast<BundleAmounts&>(args) = {
        .Freeze = 2, .Lives = 30, .Coins = 100, .Hint = 3, .Skipit = 1, .Adblock = 900};
    Popups().ShowVideoAdRewardPopup(args);
}

void ShowAdFreeTime(Driver&) {
    Player().SetAdBlockTimeRemaining(3725);
    Popups().ShowUseAdBlockPopup();
}

void ShowSkipItChoice(Driver&) {
    // Marked as seen first, so that the choice comes up and not the lesson.
    Player().SetSkipItsTutorialSeen(true);
    Player().SetSkipIts(7);
    Popups().ShowSkipItsPopup({});
}

void ShowEyeBreakCountdown(Driver& driver) {
    Player().SetAdBlockTimeRemaining(0);
    EnterLevel(driver).EyeBreakController->StartEyeBreakCountdown(false);
    driver.Wait(2);
}

void ShowEyeBreakTutorial(Driver& driver) {
    // Unlike the plain countdown, this one leaves some ad-free time and passes true.
    Player().SetAdBlockTimeRemaining(60);
    EnterLevel(driver).EyeBreakController->StartEyeBreakCountdown(true);
}

void ShowFlyingChest(Driver& driver) {
    EnterLevel(driver);
    // at() checks its index, so a level without a chest controller fails here and not somewhere
    // later.
    Scenes::Root().FindAllInChildren<FlyingChestController>().at(0)->ShowFlyingChestItem();
}

void ShowFlyingChestReward(Driver& driver) {
    EnterLevel(driver);
    Popups().ShowFlyingChestRewardPopup({.FlyingChestReward = {.GoldRewardAmount = 10}});
}

const Screens AdScreens{
    {"InterstitialAd", Stage::Menu, ShowInterstitial},
    {"RewardedAd", Stage::Menu, ShowRewardedVideo},
    {"BannerAd", Stage::Menu, ShowBanner},
    {"MediationDebugger", Stage::Menu,
     [](Driver& driver) {
         driver.Do("wait 2");  // the first ads load
         Service<AdMediation>().ShowMediationDebugger();
     }},
    {"AdLoadingSplash", Stage::Menu, [](Driver&) { Ads().ShowAppOpen(AppOpenType::AppResume); }},
    {"VideoAdRewardPopup", Stage::Menu, ShowVideoAdReward},
    {"AdBlockTutorialPopup", Stage::Menu, [](Driver&) { Popups().ShowAdBlockTutorial(); }},
    {"UseAdBlockPopup", Stage::Menu, ShowAdFreeTime},
    {"AdBlockPanel", Stage::Menu, ShowAlone<AdBlockPanel>},
    {"AdBlockedNotice", Stage::Menu, [](Driver&) { Popups().ShowAdBlockIcon(); }},
    {"SkipItsTutorialPopup", Stage::Menu, [](Driver&) { Popups().ShowSkipItsTutorialPopup(); }},
    {"SkipItsPopup", Stage::Menu, ShowSkipItChoice},
    {"SkipItsPanel", Stage::Menu, ShowAlone<SkipItsPanel>},
    {"EyeBreakCountdown", Stage::Menu, ShowEyeBreakCountdown},
    {"EyeBreakTutorial", Stage::Menu, ShowEyeBreakTutorial},
    {"FlyingChest", Stage::Menu, ShowFlyingChest},
    {"FlyingChestRewardPopup", Stage::Menu, ShowFlyingChestReward},
};

}  // namespace
}  // namespace tandix
