#include "ads/AdvertisementController.h"
#include "ads/ad_block/AdBlockController.h"
#include "ads/ad_block/AdBlockPanel.h"
#include "ads/eye_break/EyeBreakController.h"
#include "ads/flying_chest/FlyingChestController.h"
#include "ads/flying_chest/FlyingChestRewardPopup.h"
#include "ads/rewarded/VideoAdRewardPopup.h"
#include "ads/skip_its/SkipItsPanel.h"
#include "ads/skip_its/SkipItsPopup.h"
#include "core/ControllerManager.h"
#include "drive/Level.h"
#include "drive/Screens.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "local/sdk/HouseAdScreen.h"
#include "local/sdk/HouseAds.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

UserController& Player() {
    return *Controllers().UserController;
}

AdvertisementController& Ads() {
    return *Controllers().AdvertisementController;
}

template <class Panel>
void ShowAlone(Driver&) {
    Canvas* canvas = Canvas::Create(Scenes::Root(), CanvasLayer::Hud + 50);
    canvas->Add(Ground());
    canvas->SafeArea().Add(Column({View<Panel>()}).Width(1020));
}

void ShowInterstitial(Driver& driver) {
    driver.WaitUntil("an interstitial", [] { return Ads().IsInterstitialLoaded(); });
    Ads().ShowInterstitial(Ads().InterstitialAdUnitId(), "Sample", false);
    driver.Wait(HouseAdScreen::ClosableAfterSeconds);
}

void ShowRewardedVideo(Driver& driver) {
    driver.WaitUntil("a video", [] { return Ads().IsRewardedVideoLoaded(); });
    Ads().ShowRewardedVideo("Sample");
}

void ShowVideoAdReward(Driver&) {
    Popups().ShowVideoAdRewardPopup({.Freeze = 2, .Lives = 30, .Coins = 100, .Hint = 3, .Skipit = 1, .Adblock = 15});
}

void ShowAdFreeTime(Driver&) {
    Player().SetAdBlockTimeRemaining(3725);
    Popups().ShowUseAdBlockPopup();
}

void ShowSkipItChoice(Driver&) {
    Player().SetSkipItsTutorialSeen(true);
    Player().SetSkipIts(7);
    Popups().ShowSkipItsPopup({});
}

void ShowEyeBreakCountdown(Driver& driver) {
    Player().SetAdBlockTimeRemaining(0);
    FindLevel()->EyeBreakController->StartEyeBreakCountdown(false);
    driver.Wait(2);
}

void ShowEyeBreakTutorial(Driver&) {
    Player().SetAdBlockTimeRemaining(60);
    FindLevel()->EyeBreakController->StartEyeBreakCountdown(true);
}

void ShowFlyingChest(Driver&) {
    Scenes::Root().Spawn<FlyingChestController>("FlyingChest", *FindLevel()).ShowFlyingChestItem();
}

void ShowFlyingChestReward(Driver&) {
    Popups().ShowFlyingChestRewardPopup({.FlyingChestReward = {.GoldRewardAmount = 10}});
}

const Screens AdScreens{
    {"InterstitialAd", Stage::Menu, ShowInterstitial},
    {"RewardedAd", Stage::Menu, ShowRewardedVideo},
    {"BannerAd", Stage::Level, [](Driver&) { Ads().ShowBanner(BannerPlacement::None); }},
    {"AdLoadingSplash", Stage::Menu, [](Driver&) { Ads().ShowAppOpen(AppOpenType::AppResume); }},
    {"VideoAdRewardPopup", Stage::Menu, ShowVideoAdReward},
    {"AdBlockTutorialPopup", Stage::Menu, [](Driver&) { Popups().ShowAdBlockTutorial(); }},
    {"UseAdBlockPopup", Stage::Menu, ShowAdFreeTime},
    {"AdBlockPanel", Stage::Menu, ShowAlone<AdBlockPanel>},
    {"AdBlockedNotice", Stage::Menu, [](Driver&) { Popups().ShowAdBlockIcon(); }},
    {"SkipItsTutorialPopup", Stage::Menu, [](Driver&) { Popups().ShowSkipItsTutorialPopup(); }},
    {"SkipItsPopup", Stage::Menu, ShowSkipItChoice},
    {"SkipItsPanel", Stage::Menu, ShowAlone<SkipItsPanel>},
    {"EyeBreakCountdown", Stage::Level, ShowEyeBreakCountdown},
    {"EyeBreakTutorial", Stage::Level, ShowEyeBreakTutorial},
    {"FlyingChest", Stage::Level, ShowFlyingChest},
    {"FlyingChestRewardPopup", Stage::Level, ShowFlyingChestReward},
};

}  // namespace
}  // namespace tandix
