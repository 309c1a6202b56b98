/*
 * Requests the popups shown around and during a level: before it starts, on pause, when time or
 * moves run out, and at its end. Methods pass their popup class, their own name and the arguments
 * to Request. Two of them first derive something: the pre-level popup's Crown Rush flag and the
 * pause popup's fade and scale flags. Several level results share one popup class and differ only
 * in the method name and arguments.
 */
#include "core/ControllerManager.h"
#include "level_ui/boosters/BuyPowerUpPopup.h"
#include "level_ui/boosters/CrownRushController.h"
#include "level_ui/boosters/CrownRushInfoPopup.h"
#include "level_ui/boosters/PreLevelPowerUpPopup.h"
#include "level_ui/eye_break/EyeBreakPopup.h"
#include "level_ui/eye_break/TimeoutReportPopup.h"
#include "level_ui/level_end/InfinityLevelEndPopup.h"
#include "level_ui/level_end/LevelEndPopup.h"
#include "level_ui/level_end/LevelEndRewardPopup.h"
#include "level_ui/level_end/StarPopup.h"
#include "level_ui/pause/EventPausePopup.h"
#include "level_ui/pause/PauseGamePopup.h"
#include "level_ui/pause/QuitGameConfirmPopup.h"
#include "level_ui/time_up/TimeUpPopup.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

void PopupController::ShowPreLevelPowerUpPopup(PreLevelPowerUpPopupArgs args) {
    // A default DateTime means that no date was selected. So with Crown Rush available and
    // SelectedDate left unset the flag is true, while a set date makes it false even when Crown
    // Rush is available.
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

void PopupController::ShowPauseGamePopup(PausePopupArgs args) {
    // Both flags are overwritten, whatever the caller put in them: ShowAnimation false turns fade
    // and scale off together, and true turns both on.
    args.ShowWithoutFade = args.ShowWithoutScale = !args.ShowAnimation;
    Request<PauseGamePopup>(__func__, args);
}

// Shares PausePopupArgs with the ordinary pause popup but passes the fade and scale flags as the
// caller set them, without deriving them from ShowAnimation.
void PopupController::ShowEventPausePopup(PausePopupArgs args) {
    Request<EventPausePopup>(__func__, args);
}

void PopupController::ShowQuitGamePopup(QuitGameConfirmPopupArgs args) {
    Request<QuitGameConfirmPopup>(__func__, args);
}

void PopupController::ShowEyeBreakPopup(EyeBreakPopupArgs args) {
    Request<EyeBreakPopup>(__func__, args);
}

void PopupController::ShowTimeoutReportPopup(TimeoutReportPopupArgs args) {
    Request<TimeoutReportPopup>(__func__, args);
}

// Running out of moves is shown by TimeUpPopup, so a change to that class affects this request
// too.
void PopupController::ShowNoMovesPopup(NoMovesPopupArgs args) {
    Request<TimeUpPopup>(__func__, args);
}

void PopupController::ShowInfinityLevelEndPopup(InfinityLevelEndPopupArgs args) {
    Request<InfinityLevelEndPopup>(__func__, args);
}

void PopupController::ShowStarPopup(StarPopupArgs args) {
    Request<StarPopup>(__func__, args);
}

// Failure, success and the notice of new levels all open LevelEndPopup with the same argument
// type. What it shows can't be told from the class, so the arguments must carry the outcome.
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
