#pragma once

#include <vector>

#include "events/pinata/PinataPartyConfigs.h"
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

/// The progress and finish screens, around the party and its snapshot at the moment the record was made.
struct PinataPartyViewData : PopupArgs {
    LiveOpsStates EventState{};
    PinataPartySystem* PinataParty = nullptr;
    PinataPartyLiveOpsData EventLiveOpsData;
};

/// What one break pays.
struct PinataRewardViewData : PopupArgs {
    int RewardCount = 0;  // pinatas this break pays
    LiveOpsStates State{};
    std::vector<PinataReward> GameRewards;  // merged by type
    PinataPartySystem* PinataParty = nullptr;
    /// Run by the claim, so that the progress view goes on.
    Action OnCompleted;
};

}  // namespace tandix
