// The results of event levels: a stage of the saga map, and the seasonal points of a won level.

#include "core/ControllerManager.h"
#include "liveops/saga_map/EventLevelEndPopup.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/seasonal/SeasonalEventLevelEndPopup.h"
#include "liveops/seasonal/SeasonalEventPopupArgs.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

void PopupController::ShowEventLevelEndPopup(bool win) {
    EventLevelEndPopupArgs args;
    args.IsWin = win;
    if (win) args.StageRewardOwed = Controllers().SagaMapEventController->GetStageRewardOwed();
    ShowEventLevelEndPopup(std::move(args));
}

void PopupController::ShowEventLevelEndPopup(EventLevelEndPopupArgs args) {
    Request<EventLevelEndPopup>(__func__, std::move(args));
}

void PopupController::ShowSeasonalEventLevelEndPopup() {
    ShowSeasonalEventLevelEndPopup(SeasonalEventPopupArgs());
}

void PopupController::ShowSeasonalEventLevelEndPopup(SeasonalEventPopupArgs args) {
    Request<SeasonalEventLevelEndPopup>(__func__, std::move(args));
}

}  // namespace tandix
