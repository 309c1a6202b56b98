#include "core/ControllerManager.h"
#include "core/util/GameConstants.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Observe.h"
#include "drive/Screens.h"
#include "platform/runtime/Scenes.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/PopupController.h"
#include "ui/tutorial/TutorialMaskView.h"

namespace tandix {
namespace {

constexpr float RoundSeconds = 0.25f;
constexpr float PatienceSeconds = 120;
/// A screen that shows no way out for this long gets the back key.
constexpr int RoundsBeforeBackKey = 8;
/// A view that `open` laid over the menu may have no way out of its own. A popup must have one.
constexpr int RoundsBeforeReload = 32;
/// The menu must stay clear for this long, since an ad or a popup may follow the last tap.
constexpr int RoundsToSettle = 2;

/// The buttons that lead home, the most direct first. None of them buys or watches anything.
constexpr const char* WaysHome[] = {"#system-close", "#ad-close", "#store-decline", "#store-done", "#home",
                                    "#calendar",     "#quit",     "#give-up",       "#decline",    "#later",
                                    "#close",        "#claim",    "#collect",       "#ok",         "#okay",
                                    "#accept",       "#continue", "#pause",         "#next",       "#tutorial-next"};
/// A tutorial covers the ways home and may take no back key: it is ended as a player ends it, on the button it
/// points at.
constexpr const char* TutorialTargets[] = {"#info"};
/// The boosters' popup of a replay has nothing but Play: the way home from there is through the level and its pause.
constexpr const char* ThroughTheLevel[] = {"#play"};

MenuUI* FindMenu() {
    return IsSceneShown(GameConstants::MenuScene) ? Scenes::Root().FindInChildren<MenuUI>() : nullptr;
}

bool IsMenuUncovered() {
    return FindMenu() && !Popups().IsPopupActive() && CanTap("#tab-home");
}

bool IsUnderSampleView() {
    return FindMenu() && !Popups().IsPopupActive() && !IsMenuUncovered() && Scenes::Root().FindNode("SampleScreen");
}

bool IsTutorialShown() {
    // The mask lives on the popups' own canvas, which outlasts the scenes.
    const TutorialMaskView* mask = Scenes::PersistentRoot().FindInChildren<TutorialMaskView>();
    return mask && mask->GetNode().IsActiveInHierarchy();
}

bool IsHome() {
    return IsMenuUncovered() && FindMenu()->CurrentMenuPage() == MenuPages::MainMenu && !FindMenu()->IsSliding();
}

/// False when there was nothing to tap.
bool TapTowardsHome(Driver& driver) {
    if (IsMenuUncovered()) {
        if (FindMenu()->CurrentMenuPage() != MenuPages::MainMenu) Tap(driver, "#tab-home");
        return true;
    }
    if (TapFirstOf(driver, WaysHome)) return true;
    return !FindMenu() && ActivePopupName() == "PreLevelPowerUpPopup" && TapFirstOf(driver, ThroughTheLevel);
}

const Command HomeCommand("home", [](Driver& driver, Arguments&, json::Value&) {
    if (const auto touch = Input::GetTouch(); touch && !touch->IsOver()) driver.Do("touch cancel");
    int roundsAtHome = 0;
    int roundsStuck = 0;
    int roundsUnderSample = 0;
    for (int round = 0; round < PatienceSeconds / RoundSeconds; ++round) {
        roundsAtHome = IsHome() ? roundsAtHome + 1 : 0;
        if (roundsAtHome >= RoundsToSettle) return LeaveSample(driver);
        const bool tapped = (IsTutorialShown() && TapFirstOf(driver, TutorialTargets)) || TapTowardsHome(driver);
        roundsStuck = tapped ? 0 : roundsStuck + 1;
        if (roundsStuck > 0 && roundsStuck % RoundsBeforeBackKey == 0) driver.Do("back");
        if (IsUnderSampleView() && ++roundsUnderSample == RoundsBeforeReload) driver.Do("open MainMenuPage");
        driver.Wait(RoundSeconds);
    }
    throw DriverError("found no way home from " + Scenes::ActiveName() + " " + ActivePopupName());
});

}  // namespace
}  // namespace tandix
