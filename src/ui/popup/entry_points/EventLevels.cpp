// While no event is running there is no result to show, so each of these goes straight on to what would follow it.

#include "core/ControllerManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "liveops/seasonal/SeasonalEventPopupArgs.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void PopupController::ShowEventLevelEndPopup(bool /*win*/) {
    LogRequest(__func__, __func__);
    Controllers().SceneLoadingController->OpenScene(GameConstants::MenuScene, true);
}

void PopupController::ShowSeasonalEventLevelEndPopup(SeasonalEventPopupArgs args) {
    LogRequest(__func__, __func__);
    args.OnPopupClose();
}

}  // namespace tandix
