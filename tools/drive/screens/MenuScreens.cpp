/*
 * Registers named samples of the menu's pages, popups and small widgets, all of them starting from
 * the menu. Pages are reached by tapping tabs through the driver, while popups are asked for
 * directly. Single views go on a canvas, either over the live menu or on a ground of their own.
 */
#include "ads/rewarded/RVButton.h"
#include "core/ControllerManager.h"
#include "drive/Screens.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Ui.h"
#include "ui/chest/ChestColorController.h"
#include "ui/level_map/LevelMapUI.h"
#include "ui/popup/PopupController.h"
#include "ui/rate_us/RateUsPopup.h"
#include "ui/rate_us/RateUsUI.h"
#include "ui/tutorial/HandAnimation.h"
#include "ui/tutorial/TutorialData.h"
#include "ui/widgets/ClockUI.h"
#include "ui/widgets/InformationTextController.h"
#include "ui/widgets/RewardFillBar.h"
#include "ui/widgets/ToggleSliderController.h"

namespace tandix {
namespace {

// Created under the current scene root, so the menu stays in place beneath the view, unlike with
// ShowOnGround.
Canvas& CanvasOverMenu() {
    return *Canvas::Create(Scenes::Root(), CanvasLayer::Hud);
}

void ShowOnGround(const Ui& view) {
    CanvasOnGround(CanvasLayer::Hud).SafeArea().Add(view);
}

void OpenLevelMap(Driver& driver) {
    // The map view is given no level, so the player's level has to be set before it is created.
    driver.Do("give level 23");
    ShowOnGround(View<LevelMapUI>());
}

void OpenChests(Driver&) {
    UiList chests;
    // Counts through the enum's values from 0 up to and including OCEANBLUE, so it relies on them
    // having no gaps. A colour added after OCEANBLUE would be left out until this bound is moved.
    for (int color = 0; color <= static_cast<int>(ChestColor::OCEANBLUE); ++color) {
        const auto chest = View<ChestColorController>().Size(440);
        chest->SetCurrentChest(static_cast<ChestColor>(color));
        chests.push_back(chest);
    }
    // One more chest, with no colour chosen, shows the opened state after the closed ones.
    const auto opened = View<ChestColorController>().Size(440);
    opened->OpenChest();
    chests.push_back(opened);
    ShowOnGround(Grid(2, chests));
}

void OpenWidgets(Driver&) {
    const auto on = View<ToggleSliderController>();
    const auto video = View<RVButton>("Free");
    const auto bar = View<RewardFillBar>();
    const UiList content = {Row({on, View<ToggleSliderController>(), View<ClockUI>(), View<HandAnimation>()}), bar,
                            video};
    ShowOnGround(Dialog("Widgets", content));
    // The handles still refer to the widgets placed in the dialog, so they can be set up after it
    // is on the canvas. The second toggle is left as created, for comparison with this one.
    on->Setup(true, {});
    video->Setup({.Placement = "StoreFreeGold", .UseSkipIts = true});
    bar->FillWithEase(0.6f, 1, Ease::OutQuad);
}

// MainMenuPage has an empty function because the starting stage is already the page to show.
const Screens MenuScreens{
    {"MainMenuPage", Stage::Menu, [](Driver&) {}},
    {"DailyChallengePage", Stage::Menu, [](Driver& driver) { driver.Do("tap #tab-daily"); }},
    {"TrophyTabUI", Stage::Menu,
     [](Driver& driver) {
         for (const char* command : {"tap #tab-daily", "wait 1", "tap #trophies"}) driver.Do(command);
     }},
    {"GuildMenuPage", Stage::Menu, [](Driver& driver) { driver.Do("tap #tab-team"); }},
    {"LeaderboardMenuPageAB", Stage::Menu,
     [](Driver& driver) {
         // Comes before the tap, so that the name prompt does not get in the way of the page.
         SkipLeaderboardNamePrompt();
         driver.Do("tap #tab-leaderboard");
     }},
    {"NicknamePopup", Stage::Menu, [](Driver&) { Popups().ShowNicknamePopup(); }},
    {"CheckUsOutOnFacebookPopup", Stage::Menu, [](Driver&) { Popups().ShowCheckUsOutOnFacebookPopup(); }},
    {"ContactUsPopup", Stage::Menu, [](Driver&) { Popups().ShowContactUsPopup(); }},
    {"RateUsPopup", Stage::Menu, [](Driver&) { Popups().ShowRateUsPopup({.ClosePopupBeforeFireEvent = true}); }},
    {"RateUsUI", Stage::Menu, [](Driver&) { CanvasOverMenu().Add(View<RateUsUI>())->ShowRateUsUI({}, {}, {}); }},
    {"LevelMapUI", Stage::Menu, OpenLevelMap},
    {"ChestColorController", Stage::Menu, OpenChests},
    {"SmallWidgets", Stage::Menu, OpenWidgets},
    {"Toast", Stage::Menu,
     [](Driver&) { Controllers().InformationTextController->ShowInfoText("Please try again later!"); }},
    {"TutorialMaskView", Stage::Menu, [](Driver&) { Popups().ShowTutorialMaskView({{0, -560}, {0, -320}, 0.5f}); }},
};

}  // namespace
}  // namespace tandix
