/*
 * Brings the game from whatever screen it is on into a level that accepts touches. `play` repeats
 * one small step, a tap or the back key, and looks at the screen anew after each, so it needs no
 * fixed route through menus and popups. FindLevel is shared with the other commands and gives null
 * while no level is in the scene.
 */
#include "ads/AdvertisementController.h"
#include "core/ControllerManager.h"
#include "core/util/GameConstants.h"
#include "drive/Command.h"
#include "drive/Level.h"
#include "drive/Observe.h"
#include "drive/Screens.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "platform/runtime/Scenes.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr float SecondsBetweenTaps = 0.25f;
constexpr float DropSeconds = 1;

/// The buttons that lead on to a level, and after them those that decline whatever is in the way.
constexpr const char* WayForward[] = {
    "#play", "#next", "#retry",  "#give-up",  "#decline",      "#later",         "#close",      "#claim",   "#collect",
    "#ok",   "#okay", "#accept", "#continue", "#system-close", "#store-decline", "#store-done", "#tab-home"};

// The level is tested for null first, as the later conditions read from it. A pause, a held
// countdown, a popup or an ad each makes the answer false, even with the level in its InGame
// state.
bool DoesTrayTakeTouches() {
    const GamePlaySceneController* level = FindLevel();
    return level && IsSceneShown(GameConstants::GameplayScene) && level->CurrentState == GameStates::InGame &&
           !level->IsGamePaused() && !level->IsCountdownOnHold() && !Popups().IsPopupActive() &&
           !Controllers().AdvertisementController()->IsAdShown;
}

void TakeOneStep(Driver& driver) {
    // Early in the start-up there may be no registry yet, and then no popup is asked for.
    const Popup* popup = ControllerManager::Instance() ? Popups().GetCurrentActivePopup() : nullptr;
    // A popup still on its way in is left alone for this round; the caller waits and tries again.
    if (popup && !popup->IsFullyShown()) return;
    if (TapFirstOf(driver, WayForward)) return;
    // The back key is the last resort, and is pressed only when a popup is open and offers none of
    // the buttons above.
    if (popup) driver.Do("back");
}

const Command PlayCommand("play", [](Driver& driver, Arguments&, json::Value&) {
    LeaveSample(driver);
    if (DoesTrayTakeTouches()) return;
    for (float waited = 0; !DoesTrayTakeTouches(); waited += SecondsBetweenTaps) {
        // Only the pauses between steps are counted here, not the time that the taps themselves
        // take.
        if (waited > Driver::PatienceSeconds) throw DriverError("found no way into a level");
        TakeOneStep(driver);
        driver.Wait(SecondsBetweenTaps);
    }
    // Reached only when a level was newly entered; a level already in play returned above without
    // this wait.
    driver.Wait(DropSeconds);
});

const StateField LevelField("level", [](Driver&) {
    const GamePlaySceneController* level = FindLevel();
    if (!level) return json::Value();
    return json::Value::Object({{"inPlay", level->CurrentState == GameStates::InGame},
                                {"seconds", level->CurrentCountdownSeconds},
                                {"stars", level->Attempt().earnedStarCount},
                                {"combo", level->ComboAmount}});
});

}  // namespace

GamePlaySceneController* FindLevel() {
    return Scenes::Root().FindInChildren<GamePlaySceneController>();
}

}  // namespace tandix
