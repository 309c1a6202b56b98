// The streak event's specialisations of the shared screens.

#include "core/ControllerManager.h"
#include "liveops/streak/StreakEventController.h"
#include "liveops/streak/StreakEventPopups.h"

namespace tandix {

CyclicEventControllerBase& StreakEventStarterPopup::GetEventSpecificController() const {
    return *Controllers().StreakEventController;
}

CyclicEventControllerBase& StreakEventEndPopup::GetEventSpecificController() const {
    return *Controllers().StreakEventController;
}

StreakEventUI::StreakEventUI() : EventUIBase("🚀", Theme::Blue) {}

CyclicEventControllerBase& StreakEventUI::GetEventSpecificController() const {
    return *Controllers().StreakEventController;
}

void StreakEventUI::SubscribeToEvents() {
    if (_updatedToken != Guid()) return;
    _updatedToken = Controllers().EventSystemController->SubscribeToEvent<StreaksUpdatedEvent>(
        {this, [this] { ArrangeAppropriateUIInternal(); }});
}

void StreakEventUI::UnsubscribeFromEvents() {
    Controllers().EventSystemController->UnsubscribeFromEvent(_updatedToken);
}

}  // namespace tandix
