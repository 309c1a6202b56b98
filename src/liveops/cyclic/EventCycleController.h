#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class CyclicEventControllerBase;

/// The schedule of the rotating events.
class EventCycleController : public Component {
public:
    /// The event that holds unclaimed rewards or runs now. No event is scheduled, so this is null.
    CyclicEventControllerBase* GetCurrentEventController() const { return nullptr; }
};

}  // namespace tandix
