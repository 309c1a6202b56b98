// The results of event levels: the rotating event's goes straight on to the menu; the seasonal event books its points.

#include "core/ControllerManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "liveops/seasonal/SeasonalEventLevelEndPopup.h"
#include "liveops/seasonal/SeasonalEventPopupArgs.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/entry_points/Request.h"

namespace tandix {

void PopupController::ShowEventLevelEndPopup(bool /*win*/) {
    LogRequest(__func__, __func__);
    Controllers().SceneLoadingController->OpenScene(GameConstants::MenuScene, true);
}

void PopupController::ShowSeasonalEventLevelEndPopup(SeasonalEventPopupArgs args) {
    Request<SeasonalEventLevelEndPopup>(__func__, std::move(args));
}

}  // namespace tandix
