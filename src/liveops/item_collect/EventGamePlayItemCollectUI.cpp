/*
 * Shows how many of the event's items this level has collected so far. `OnStart` subscribes to the
 * level's collect event and each one redraws the capsule through `ShowAppropriateUI`. The
 * subscription ends in `OnDestroy`, or earlier, at the first redraw that finds no event running.
 */
#include "liveops/item_collect/EventGamePlayItemCollectUI.h"

#include "core/ControllerManager.h"
#include "economy/catalogue/PairController.h"
#include "economy/gold/CounterCapsule.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/cyclic/EventCycleController.h"
#include "platform/ui/Ui.h"

namespace tandix {

void EventGamePlayItemCollectUI::BuildLayout() {
    Add(CounterCapsule(Picture().Bind(_icon), Label(Theme::Heading.Sized(50)).SingleLine().Bind(_count))
            .Size(220, 100)
            .Named("event-items")
            .Hidden()
            .Bind(_capsule));
}

void EventGamePlayItemCollectUI::OnStart() {
    _eventItemCollectedInLevelEventGuid =
        Controllers().EventSystemController->SubscribeToEvent<EventItemCollectedInLevelEvent>(
            {this, [this](const EventItemCollectedInLevelEvent& event) {
                 ShowAppropriateUI(event.ItemsCollectedThisLevelSoFar, event.ItemType);
             }});
    // Has to come after the subscription: with no event running, this call is what drops it again.
    ShowAppropriateUI(0, {});
}

void EventGamePlayItemCollectUI::OnDestroy() {
    // At shutdown the controllers can be gone before this widget, so the instance is tested first.
    if (ControllerManager::Instance())
        Controllers().EventSystemController->UnsubscribeFromEvent(_eventItemCollectedInLevelEventGuid);
}

void EventGamePlayItemCollectUI::ShowAppropriateUI(int itemsCollected, PairMatchItemTypes itemType) {
    CyclicEventControllerBase* event = Controllers().EventCycleController->GetCurrentEventController();
    if (!event || !event->IsEventActive()) {
        Controllers().EventSystemController->UnsubscribeFromEvent(_eventItemCollectedInLevelEventGuid);
        return _capsule->SetVisible(false);
    }
    _capsule->SetVisible(itemsCollected > 0);
    // A count of 0 comes with an empty item type, as when a level is quit, so the icon is not
    // looked up for it.
    if (itemsCollected <= 0) return;
    _count->SetText(itemsCollected);
    _icon->SetImage(Controllers().PairController->GetPairMatchItemIconByType(itemType));
}

}  // namespace tandix
