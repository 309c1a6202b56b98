// The streak event's shared screens.

#include "core/ControllerManager.h"
#include "core/events/BusEvents.h"
#include "core/theme/Icon.h"
#include "liveops/streak/StreakEventController.h"
#include "liveops/streak/StreakEventPopups.h"

namespace tandix {

// Instantiating the templates explicitly here emits their members in this file, so users elsewhere
// can link against them.
template class CyclicEventStarterPopup<StreakEventScreens>;
template class CyclicEventEndPopup<StreakEventScreens>;
template class CyclicEventUI<StreakEventScreens>;

// Dereferenced unchecked: the streak controller must exist before any caller asks.
CyclicEventControllerBase& StreakEventScreens::Event() {
    return *Controllers().StreakEventController;
}

StreakEventUI::StreakEventUI() : CyclicEventUI("🚀", Theme::Blue) {}

}  // namespace tandix
