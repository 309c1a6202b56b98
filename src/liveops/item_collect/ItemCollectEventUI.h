#pragma once

#include "liveops/cyclic/ui/EventUIBase.h"

namespace tandix {

/// The collect event's menu button; it recounts when the event's progress changes.
class ItemCollectEventUI : public EventUIBase {
public:
    ItemCollectEventUI();

protected:
    CyclicEventControllerBase& GetEventSpecificController() const override;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;

private:
    Guid _updatedToken;
};

}  // namespace tandix
