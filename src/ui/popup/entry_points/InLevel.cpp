/*
 * Opens the popups around a level, each entry point logging its own name and queueing its record
 * through `Request`. Failure, success and the coming-soon notice all build the same
 * `LevelEndPopup`, so these three calls differ here only in the name they log.
 */
#include "core/ControllerManager.h"
#include "gameplay/crown_rush/CrownRushController.h"
#include "level_ui/boosters/BuyPowerUpPopup.h"
#include "level_ui/boosters/CrownRushInfoPopup.h"
#include "level_ui/boosters/PreLevelPowerUpPopup.h"
#include "level_ui/level_end/LevelEndPopup.h"
#include "level_ui/level_end/LevelEndRewardPopup.h"
#include "level_ui/level_end/StarPopup.h"
#include "ui/popup/entry_points/Request.h"

namespace tandix {

void PopupController::ShowPreLevelPowerUpPopup(PreLevelPowerUpPopupArgs args) {
    // Needs both an available crown rush and the zero date, so a request with a real
    // `SelectedDate` gets false. The answer is fixed now: the template keeps a copy and does not
    // ask again when the popup is built.
    const bool hasCrownRushPanel =
        Controllers().CrownRushController->IsCrownRushAvailable() && args.SelectedDate == DateTime{};
    Request<PreLevelPowerUpPopup>(__func__, args, hasCrownRushPanel);
}

void PopupController::ShowBuyPowerUpPopup(BuyPowerUpPopupArgs args) {
    Request<BuyPowerUpPopup>(__func__, args);
}

void PopupController::ShowCrownRushInfoPopup(CrownRushInfoPopupArgs args) {
    Request<CrownRushInfoPopup>(__func__, args);
}

void PopupController::ShowStarPopup(StarPopupArgs args) {
    Request<StarPopup>(__func__, args);
}

void PopupController::ShowLevelFailedPopup(LevelResultPopupArgs args) {
    Request<LevelEndPopup>(__func__, args);
}

void PopupController::ShowLevelSuccessPopup(LevelResultPopupArgs args) {
    Request<LevelEndPopup>(__func__, args);
}

void PopupController::ShowNewLevelsComingSoonPopup(LevelResultPopupArgs args) {
    Request<LevelEndPopup>(__func__, args);
}

void PopupController::ShowLevelSuccessRewardPopup(LevelEndRewardPopupArgs args) {
    Request<LevelEndRewardPopup>(__func__, args);
}

}  // namespace tandix
