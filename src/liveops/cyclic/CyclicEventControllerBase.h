#pragma once

#include <string>
#include <utility>

#include "gameplay/catalogue/CatalogueEnums.h"
#include "platform/runtime/Component.h"
#include "player/record/UserEnums.h"

namespace tandix {

struct EventMilestone;

/// One of the rotating events. The rotation is empty, so none is ever active: there is no progress to count what
/// happens in a level towards, and no popup to show.
class CyclicEventControllerBase : public Component {
public:
    /// "streak", "collect" or "saga".
    virtual std::string GetEventType() const = 0;
    bool IsEventActive() const { return false; }

    /// The kind whose matches count, or 0 for none.
    virtual PairMatchItemTypes GetItemToCollect() const { return {}; }
    int GetMilestoneLevel() const { return 0; }
    /// The milestone with that number, or null.
    virtual const EventMilestone* GetMilestoneForProgressLevel(int /*level*/) const { return nullptr; }
    virtual bool HasCompletedAllMilestones() const { return false; }
    bool HasUnclaimedRewards() const { return false; }

    // What happens in a level. Times are the seconds left on its clock.
    virtual void LevelStarted() {}
    virtual void LevelFailed() {}
    virtual void LevelQuit(int /*timeLeft*/) {}
    virtual void EventLevelCompleted(int /*timeLeft*/) {}
    virtual void EventLevelFailed() {}
    void EventProgressMade(int /*timeLeft*/, int /*itemsCollected*/) {}
    void AppQuit(int /*timeLeft*/) {}
    void UsedPowerUp(PowerUpTypes /*type*/) {}
    void ContinueUsed() {}

    void SetNewRewardAvailable() { _newRewardAvailable = true; }
    /// Whether a milestone was reached since the last call.
    bool GetNewRewardAvailable() { return std::exchange(_newRewardAvailable, false); }
    void SetUserCheckingOutNewRewards() { _userCheckingOutNewReward = true; }
    /// Whether the player left a level to see new rewards since the last call.
    bool GetUserCheckingOutNewRewards() { return std::exchange(_userCheckingOutNewReward, false); }

    bool GetUserSawEventStarterPopup() const { return false; }
    bool ShouldShowEventStarterPopup() const { return IsEventActive() && !GetUserSawEventStarterPopup(); }
    virtual void ShowEventStarterPopup() {}
    virtual void ShowEventProgressPopup(bool /*fromStarterPopup*/) {}

private:
    bool _newRewardAvailable = false;
    bool _userCheckingOutNewReward = false;
};

}  // namespace tandix
