#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/events/EventSystemController.h"
#include "liveops/cyclic/CyclicEventUIConfig.h"
#include "liveops/style/UIStyle.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/CatalogueEnums.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

struct CyclicEventProgressDTOBase;
struct EventMilestone;
struct ItemRewards;

/// One of the rotating events. The base sets an occurrence up once remote configuration and the server clock are
/// ready, renews it when its slot comes round again, counts down to its end on real time, takes what happens in a
/// level, and holds reached milestones until they are claimed. The variants supply what differs.
///
/// An occurrence goes: not set up (no record, or neither id) -> running -> ended, either waiting for its unclaimed
/// rewards to be claimed or finished -> renewed with the next configuration when its type's slot runs again.
class CyclicEventControllerBase : public Component,
                                  public IStyleConfigProvider,
                                  public ISubscribeToEvent<DebugTimeUpdatedEvent>,
                                  public ISubscribeToEvent<CyclicEventEndedEvent> {
public:
    Event<> OnEventStart, OnEventEnd;
    /// Seconds left, once a second of real time.
    Event<int> OnUpdateTimers;

    /// Its slot runs and no other event holds unclaimed rewards.
    bool IsEventActive() const override;
    const SEUIStyleConfig* GetUIConfig(const std::string& id, bool useLastConfig) const override;
    SETextStyle GetTextStyle(EventTextStyle id) const override;
    std::string GetSEVFXPrefab(SEVfxType id) const override;
    /// The debug clock moved: the occurrence and its look are worked out again.
    void OnEvent(const DebugTimeUpdatedEvent& data) override;
    /// An occurrence ended with nothing owed: the event whose slot runs now may start.
    void OnEvent(const CyclicEventEndedEvent& data) override;

    // The variant's part.
    virtual void SetEventConfigIndex(int index) = 0;
    /// "collect", "saga" or "streak".
    virtual std::string GetEventType() const = 0;
    virtual int GetNextLevelRequirement() = 0;
    virtual int GetProgressTowardsNextMilestone() = 0;
    virtual void ShowEventProgressPopup(bool fromStarterPopup) = 0;
    virtual void ShowEventStarterPopup() = 0;
    virtual void ShowEventEndPopup() = 0;
    // What happens in a level. Times are the seconds left on its clock.
    virtual void LevelStarted() {}
    virtual void LevelFailed() {}
    virtual void EventLevelCompleted(int /*timeLeft*/) {}
    virtual void LevelQuit(int /*timeLeft*/) {}
    virtual void EventLevelFailed() {}
    virtual void ClaimAllMilestoneRewards(const std::vector<EventMilestone>& milestones,
                                          const ItemRewards& rewards) = 0;
    virtual void ClaimMilestoneRewards(const EventMilestone& milestone) = 0;
    /// The milestone with that number, or null.
    virtual const EventMilestone* GetMilestoneForProgressLevel(int level) const = 0;
    virtual bool HasCompletedAllMilestones() = 0;
    /// The kind whose matches count, or 0 for none.
    virtual PairMatchItemTypes GetItemToCollect() { return {}; }
    /// The stored record, read without any repair; null for none.
    virtual CyclicEventProgressDTOBase* GetEventSpecificProgress() = 0;
    /// The id of the configuration in use; empty without one.
    virtual std::string GetCurrentEventConfigId() const = 0;
    virtual void SetupNewEvent(int endTimestamp) = 0;
    virtual void SetupNextEvent(const std::string& eventConfigId, int endTimestamp) = 0;
    virtual void ProgressMade(int timeLeft, int itemsCollected) = 0;
    virtual void AppQuitFromEvent(int /*timeLeft*/) {}
    /// `progress` is the variant's own record type: one it stored, or one it made.
    virtual void SetProgress(const CyclicEventProgressDTOBase& progress, bool isNew) = 0;

    /// The record, after setting up or renewing the occurrence when that is due; null when there is none.
    CyclicEventProgressDTOBase* GetProgress();
    void CheckAvailability();
    void LoadCurrentEventConfig(bool checkAvailability);
    /// The look of that configuration, or else the first look; null without any.
    const CyclicEventUIConfigBase* GetEventUIConfigForId(const std::string& eventId) const;

    void EventProgressMade(int timeLeft, int itemsCollected);
    void AppQuit(int timeLeft);
    void UsedPowerUp(PowerUpTypes type);
    void ContinueUsed();
    /// Grants every unclaimed milestone at once, summed.
    void ClaimAllMilestoneRewards();
    bool HasUnclaimedRewards();
    /// Null without a record.
    const std::vector<EventMilestone>* GetUnclaimedRewards();
    int GetMilestoneLevel();
    bool GetUserSawEventStarterPopup();
    bool ShouldShowEventStarterPopup();
    void SetUserSawEventStarterPopup();
    /// The starter popup was closed: the countdown starts and the starter is not offered again.
    void NewEventSeen();

    void SetNewRewardAvailable() { _newRewardAvailable = true; }
    /// Whether a milestone was reached since the last call.
    bool GetNewRewardAvailable() { return std::exchange(_newRewardAvailable, false); }
    void SetUserCheckingOutNewRewards() { _userCheckingOutNewReward = true; }
    /// Whether the player left a level to see new rewards since the last call.
    bool GetUserCheckingOutNewRewards() { return std::exchange(_userCheckingOutNewReward, false); }

    int GetTimeUntilEventEnd() const { return _timeUntilEventEnd; }
    bool HasNewEvent() const;
    void SetUserProgressInternal(const CyclicEventProgressDTOBase& progress, bool isNew) {
        SetProgress(progress, isNew);
    }
    /// Ends the occurrence unless it holds unclaimed rewards; the next event then starts.
    void EventEnded();

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void SubscribeToEvents() {}
    virtual void UnsubscribeFromEvents() {}
    /// Whether the stored record is past its slot and waits for its rewards to be claimed.
    bool IsWaitingForClaim();
    /// The unclaimed milestone of that number in the stored record, or null: only what was reached and is still owed
    /// is paid. Copy it before the record changes.
    const EventMilestone* FindUnclaimedMilestone(int number);

private:
    void OnRemoteConfigFetched();
    void CheckAvailabilityAndLoadConfig();
    void SetupNewEventInternal();
    void SetupFromOldEvent();
    void SetEventTimestampsAndCoroutine();
    /// At once when the server clock is synced, else once, when it is.
    void WhenSynced(bool& pending, void (CyclicEventControllerBase::*step)());
    /// Ends the occurrence once the server clock has passed `endTimestamp`.
    Task Countdown(int endTimestamp);

    CyclicEventUIConfigSet _eventUIConfigs;
    const CyclicEventUIConfigBase* _currentEventUIConfig = nullptr;
    TaskHandle _countdown;
    int _timeUntilEventEnd = 0;
    bool _newRewardAvailable = false;
    bool _userCheckingOutNewReward = false;
    bool _isSetUpPending = false, _isRenewalPending = false, _isCountdownPending = false, _isConfigPending = false;
    Guid _debugTimeUpdatedEventGuid, _cyclicEventEndedEventGuid;
};

}  // namespace tandix
