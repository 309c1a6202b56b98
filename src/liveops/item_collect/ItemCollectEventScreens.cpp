// The collect event's specialisations of the shared screens.

#include "core/ControllerManager.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "liveops/item_collect/ItemCollectEventPopups.h"
#include "liveops/item_collect/ItemCollectEventUI.h"
#include "ui/theme/Icon.h"

namespace tandix {

CyclicEventControllerBase& ItemCollectEventStarterPopup::GetEventSpecificController() const {
    return *Controllers().ItemCollectEventController;
}

CyclicEventControllerBase& ItemCollectEventEndPopup::GetEventSpecificController() const {
    return *Controllers().ItemCollectEventController;
}

ItemCollectEventUI::ItemCollectEventUI() : EventUIBase("🚙", Theme::Green) {}

CyclicEventControllerBase& ItemCollectEventUI::GetEventSpecificController() const {
    return *Controllers().ItemCollectEventController;
}

void ItemCollectEventUI::SubscribeToEvents() {
    if (_updatedToken != Guid()) return;
    _updatedToken = Controllers().EventSystemController->SubscribeToEvent<ItemCollectEventUpdatedEvent>(
        {this, [this] { ArrangeAppropriateUIInternal(); }});
}

void ItemCollectEventUI::UnsubscribeFromEvents() {
    Controllers().EventSystemController->UnsubscribeFromEvent(_updatedToken);
}

}  // namespace tandix
