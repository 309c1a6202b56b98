#pragma once

#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/saga_map/SagaMapEventsModelDTO.h"

namespace tandix {

/// The rotating event in which collected items pay for the stages of a map. The map is not built yet: this event
/// takes no part in the cycle, so its slot runs without an event, and it is never active.
class SagaMapEventController : public CyclicEventControllerBase {
public:
    std::string GetEventType() const override { return "saga"; }
    bool IsEventActive() const override { return false; }
    void SetEventConfigIndex(int /*index*/) override {}
    int GetNextLevelRequirement() override { return 0; }
    int GetProgressTowardsNextMilestone() override { return 0; }
    void ShowEventProgressPopup(bool /*fromStarterPopup*/) override {}
    void ShowEventStarterPopup() override {}
    void ShowEventEndPopup() override {}
    void ClaimAllMilestoneRewards(const std::vector<EventMilestone>& /*milestones*/,
                                  const ItemRewards& /*rewards*/) override {}
    void ClaimMilestoneRewards(const EventMilestone& /*milestone*/) override {}
    const SagaMapEventMilestone* GetMilestoneForProgressLevel(int /*level*/) const override { return nullptr; }
    bool HasCompletedAllMilestones() override { return false; }
    CyclicEventProgressDTOBase* GetEventSpecificProgress() override { return nullptr; }
    std::string GetCurrentEventConfigId() const override { return {}; }
    void SetupNewEvent(int /*endTimestamp*/) override {}
    void SetupNextEvent(const std::string& /*eventConfigId*/, int /*endTimestamp*/) override {}
    void ProgressMade(int /*timeLeft*/, int /*itemsCollected*/) override {}
    void SetProgress(const CyclicEventProgressDTOBase& /*progress*/, bool /*isNew*/) override {}

    // Copies of the collected item in a normal level.
    int GetMinItemSpawnAmount() const { return 0; }
    int GetMaxItemSpawnAmount() const { return 0; }

    // The stage's own level.
    int GetLevelDuration() const { return 0; }         // seconds
    int GetDifficultyAdjustment() const { return 0; }  // tiers

    /// The items that one purchase gives.
    int GetIapItemAwardAmount() const { return 0; }
    /// Banks bought items in the player's progress, if there is any.
    void PurchasedItem(int items);

protected:
    void OnStart() override {}
};

}  // namespace tandix
