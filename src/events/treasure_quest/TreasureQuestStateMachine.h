#pragma once

#include "core/state/StateManager.h"
#include "liveops/common/LiveOpsStates.h"

namespace tandix {

/// The race over a run of levels for a shared pot of gold. It stays locked, so it enters no state, answers none of
/// the hub's queries and no level counts for it.
class TreasureQuestStateMachine : public StateManager<LiveOpsStates> {
public:
    /// Called each time the menu starts.
    void Initialize() {}

    /// Whether the level being played counts for the race.
    bool CanShowTreasureQuest() const { return false; }
    bool CanPlayWinningAnimation() const { return false; }
    /// Whether the race waits to be introduced.
    bool IsFirstTimeOpen() const { return false; }
    /// The difficulty tiers that the race adds to a level.
    int GetDifficulty() const { return 0; }
};

}  // namespace tandix
