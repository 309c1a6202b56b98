#pragma once

#include "core/events/LiveOpsStates.h"
#include "events/treasure_quest/TreasureQuestData.h"

namespace tandix {

struct TreasureQuestPopupArgs;

/// A popup that asked to join the race, and is answered with the race as it stands after joining.
class ITreasureQuestPopup {
public:
    virtual ~ITreasureQuestPopup() = default;
    virtual void UpdatePopup(const TreasureQuestPopupArgs& args) = 0;
};

/// The race as its states and popups see it.
class ITreasureQuest {
public:
    virtual ~ITreasureQuest() = default;

    virtual void TransitionToNextState(LiveOpsStates state) = 0;
    virtual int GetStreak() const = 0;
    virtual void UpdateStreak(int streak) = 0;
    virtual TreasureQuestData GetTreasureQuestData() const = 0;
    virtual void UpdateParticipantCount(int participants) = 0;
    virtual int GetParticipants() const = 0;
    virtual void ShowStarterPopup() = 0;
    /// Level above the unlock level, not resting, and switched on.
    virtual bool IsTreasureQuestAvailable() const = 0;
    /// Once until the reward is claimed.
    virtual void OpenRewardView(bool useQueueSystem) = 0;
    virtual void RewardIsClaimed(int amount) = 0;
    /// Streak 0 and a full field, both stored.
    virtual void EventReset() = 0;
    virtual void SetGameStart(bool state) = 0;
};

}  // namespace tandix
