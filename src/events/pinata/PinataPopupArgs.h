#pragma once

#include "liveops/common/LiveOpsStates.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

class PinataPartySystem;

/// The party's invitation. `Time` is the end of the current state, server UTC unix seconds.
struct PinataJoinPopupArgs : PopupArgs {
    LiveOpsStates State{};
    int Time = 0;
    PinataPartySystem* PinataPartyProgress = nullptr;
};

/// The progress and finish screens, drawn from the party's state when the record was made.
struct PinataPartyViewData : PopupArgs {
    LiveOpsStates EventState{};
    PinataPartySystem* PinataParty = nullptr;
};

/// The reward of one broken pinata.
struct PinataRewardViewData : PopupArgs {
    int PinataIndex = 0;
};

}  // namespace tandix
