// The saga map's shared screens.

#include "core/ControllerManager.h"
#include "core/events/BusEvents.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/saga_map/SagaMapEventPopups.h"
#include "ui/theme/Icon.h"

namespace tandix {

template class CyclicEventStarterPopup<SagaMapEventScreens>;
template class CyclicEventEndPopup<SagaMapEventScreens>;
template class CyclicEventUI<SagaMapEventScreens>;

CyclicEventControllerBase& SagaMapEventScreens::Event() {
    return *Controllers().SagaMapEventController;
}

SagaMapEventUI::SagaMapEventUI() : CyclicEventUI("🗺️", Theme::Orange) {}

void SagaMapEventUI::SubscribeToEvents() {
    Controllers().SagaMapEventController->GetWaitingHelps();
    CyclicEventUI::SubscribeToEvents();
}

}  // namespace tandix
