#pragma once

#include "core/state/StateManager.h"
#include "liveops/common/LiveOpsStates.h"

namespace tandix {

/// The party in which won levels earn candies that break pinatas. It stays locked, so it enters no state and answers
/// none of the hub's queries.
class PinataPartySystem : public StateManager<LiveOpsStates> {
public:
    /// Called each time the menu starts.
    void Initialize() {}
};

}  // namespace tandix
