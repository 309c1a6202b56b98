#pragma once

#include <vector>

#include "core/events/LiveOpsStates.h"
#include "events/pinata/PinataPartyConfigs.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

class PinataPartySystem;

/// The party's invitation. `Time` is the end of the current state, server UTC unix seconds.
struct PinataJoinPopupArgs : PopupArgs {
    LiveOpsStates State{};
    int Time = 0;
    PinataPartySystem* PinataPartyProgress = nullptr;
};

/// The progress and finish screens, around the party. `PinataParty` is the party in each of the roles a view sees
/// it in (its unlocking, progress, information, view, button, rewards and lifecycle); `EventLiveOpsData` is its one
/// snapshot, refreshed when the record was made.
struct PinataPartyViewData : PopupArgs {
    LiveOpsStates EventState{};
    PinataPartySystem* PinataParty = nullptr;
    const PinataPartyLiveOpsData* EventLiveOpsData = nullptr;
};

/// What one break pays.
struct PinataRewardViewData : PopupArgs {
    int RewardCount = 0;  // pinatas this break pays
    LiveOpsStates State{};
    std::vector<GameReward> GameRewards;  // merged by type
    PinataPartySystem* PinataParty = nullptr;
    /// Run by the claim, so that the progress view goes on.
    Action OnCompleted;
};

}  // namespace tandix
