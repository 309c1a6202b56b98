// The result of a stage of the saga map. The seasonal event's result goes straight on while no event is running.

#include "core/ControllerManager.h"
#include "liveops/saga_map/EventLevelEndPopup.h"
#include "liveops/seasonal/SeasonalEventPopupArgs.h"
#include "ui/popup/entry_points/Request.h"

namespace tandix {

void PopupController::ShowEventLevelEndPopup(bool win) {
    EventLevelEndPopupArgs args;
    args.IsWin = win;
    Request<EventLevelEndPopup>(__func__, std::move(args));
}

void PopupController::ShowSeasonalEventLevelEndPopup(SeasonalEventPopupArgs args) {
    LogRequest(__func__, __func__);
    args.OnPopupClose();
}

}  // namespace tandix
