#pragma once

#include "core/events/EventSystemController.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// The level's count of the collect event's item: hidden at 0, and hidden for good once no event is running.
class EventGamePlayItemCollectUI : public Widget {
private:
    void BuildLayout() override;
    void OnStart() override;
    void OnDestroy() override;
    void ShowAppropriateUI(int itemsCollected, PairMatchItemTypes itemType);

    Handle<Widget> _capsule;
    Handle<class PictureWidget> _icon;
    Handle<class LabelWidget> _count;
    Guid _eventItemCollectedInLevelEventGuid;
};

}  // namespace tandix
