// The saga map's specialisations of the shared screens.

#include "core/ControllerManager.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/saga_map/SagaMapEventPopups.h"
#include "ui/theme/Icon.h"

namespace tandix {

CyclicEventControllerBase& SagaMapEventStarterPopup::GetEventSpecificController() const {
    return *Controllers().SagaMapEventController;
}

CyclicEventControllerBase& SagaMapEventEndPopup::GetEventSpecificController() const {
    return *Controllers().SagaMapEventController;
}

SagaMapEventUI::SagaMapEventUI() : EventUIBase("🗺️", Theme::Orange) {}

CyclicEventControllerBase& SagaMapEventUI::GetEventSpecificController() const {
    return *Controllers().SagaMapEventController;
}

void SagaMapEventUI::SubscribeToEvents() {
    Controllers().SagaMapEventController->GetWaitingHelps();
    if (_updatedToken != Guid()) return;
    _updatedToken = Controllers().EventSystemController->SubscribeToEvent<SagaMapEventUpdatedEvent>(
        {this, [this] { ArrangeAppropriateUIInternal(); }});
}

void SagaMapEventUI::UnsubscribeFromEvents() {
    Controllers().EventSystemController->UnsubscribeFromEvent(_updatedToken);
}

}  // namespace tandix
