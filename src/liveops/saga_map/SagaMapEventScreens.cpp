// The saga map's shared screens.

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/events/BusEvents.h"
#include "core/theme/Icon.h"
#include "economy/lives/LifeController.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/saga_map/SagaMapEventPopups.h"
#include "player/snapshot/Progress.h"
#include "player/snapshot/SaveProgressController.h"
#include "ui/popup/LifePopupArgs.h"
#include "ui/popup/PopupController.h"

namespace tandix {

// Binds the shared cyclic-event popups and UI to the saga map by instantiating their templates
// with `SagaMapEventScreens`, whose `Event()` hands them the map's controller. The event UI asks
// for waiting helps before it subscribes, and decides when to show a notification. Opening it
// leads to the map, to a saved level or to the life popup.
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

void SagaMapEventUI::ArrangeAppropriateUI() {
    SagaMapEventController& event = *Controllers().SagaMapEventController;
    if (!event.GetEventSpecificProgress()) return;
    const bool owed = event.HasUnclaimedRewards();
    const bool playable = event.GetProgressTowardsNextMilestone() >= event.GetNextLevelRequirement();
    // With a balance of 10 against a price of 10, this shows while stages remain or a reward is
    // owed; with 4 against 10, only an owed reward counts.
    ShowNotification(playable ? (!event.HasCompletedAllMilestones() || owed) : owed);
}

void SagaMapEventUI::ShowEventProgressPopup() {
    SagaMapEventController& event = *Controllers().SagaMapEventController;
    const SaveProgressController& saves = *Controllers().SaveProgressController;
    const std::optional<Progress> snapshot =
        saves.IsProgressDataExistInLocal() ? saves.LoadProgressDataFromLocal() : std::nullopt;
    // Only a snapshot taken in a saga map level bypasses the map. That level still needs a life,
    // so an empty count leads to the life popup instead.
    if (!snapshot || !snapshot->FromSagaMap) return event.ShowEventProgressPopup(false);
    if (!Controllers().LifeController->IsLifeEmpty()) return event.LoadSagaMapLevel();
    LifePopupArgs args;
    args.ShowLifePopupLocation = ShowLifePopupLocations::StartGame;
    Popups().ShowLifePopup(std::move(args));
}

}  // namespace tandix
