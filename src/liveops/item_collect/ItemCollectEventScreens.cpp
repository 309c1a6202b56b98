// The collect event's shared screens.

#include "core/ControllerManager.h"
#include "core/events/BusEvents.h"
#include "core/theme/Icon.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "liveops/item_collect/ItemCollectEventPopups.h"

namespace tandix {

// These match the `extern template` lines in the header. Removing one leaves its screen without a
// definition at link time.
template class CyclicEventStarterPopup<ItemCollectEventScreens>;
template class CyclicEventEndPopup<ItemCollectEventScreens>;
template class CyclicEventUI<ItemCollectEventScreens>;

// Defined here because the conversion to the base reference needs the controller's full type,
// which the header does not include.
CyclicEventControllerBase& ItemCollectEventScreens::Event() {
    return *Controllers().ItemCollectEventController;
}

ItemCollectEventUI::ItemCollectEventUI() : CyclicEventUI("🚙", Theme::Green) {}

}  // namespace tandix
