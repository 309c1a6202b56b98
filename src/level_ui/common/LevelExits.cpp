/*
 * Building blocks for leaving a level: an ad, a change of scene, and the arguments and callbacks
 * of the popups shown on the way. They keep no state of their own; a chosen daily date travels to
 * the gameplay scene through the session data.
 */
#include "level_ui/common/LevelExits.h"

#include "ads/interstitial/InterstitialController.h"
#include "core/ControllerManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "core/util/GameConstants.h"
#include "economy/lives/LifeController.h"
#include "economy/store/StorePopupArgs.h"
#include "player/record/UserController.h"
#include "ranking/pro_pass/ProPassController.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void LevelExits::ShowLevelEndInterstitial(const std::string& placement) {
    if (Controllers().ProPassController->HasProPass()) return;
    Controllers().InterstitialController->ShowInterstitial(InterstitialType::LevelEnd, placement);
}

void LevelExits::OpenMenu() {
    Controllers().SceneLoadingController->OpenScene(GameConstants::MenuScene, true);
}

void LevelExits::OpenLevel(const DateTime& challengeDate) {
    // Written before the scene is opened, and on every call, so that a date left from an earlier
    // daily level can't carry over into a normal one.
    Controllers().SessionDataController->SelectedDailyChallenge = challengeDate;
    Controllers().SceneLoadingController->OpenScene(GameConstants::GameplayScene, true);
}

PreLevelPowerUpPopupArgs LevelExits::PreLevelArgs(const DateTime& challengeDate) {
    return {.SelectedDate = challengeDate,
            .Level = Controllers().UserController->GetUserLevel(),
            .ShowPreLevelPowerUpLocation = ShowPreLevelPowerUpLocations::InGame};
}

void LevelExits::AskForLife(ShowLifePopupLocations location, Action onRefilled, Action onStillEmpty) {
    LifePopupArgs args{.ShowLifePopupLocation = location};
    // Lives are checked when the popup closes, not when it opens, so a life gained in between
    // leads to onRefilled. Both callbacks are captured by copy because this function returns long
    // before that.
    args.OnPopupClose = {Unowned, [=] { Controllers().LifeController->IsLifeEmpty() ? onStillEmpty() : onRefilled(); }};
    Popups().ShowLifePopup(args);
}

Action LevelExits::VisitStore(ShowStoreLocations location, Action onStoreClosed) {
    StorePopupArgs args{.ShowStoreLocation = location};
    args.OnPopupClose = std::move(onStoreClosed);
    // The lambda holds its own copy of the arguments, as the local ones are gone when the popup
    // closes.
    return {Unowned, [args] { Popups().ShowStorePopup(args); }};
}

}  // namespace tandix
