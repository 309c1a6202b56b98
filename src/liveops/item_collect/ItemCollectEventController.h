#pragma once

#include <vector>

#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/item_collect/ItemCollectEventsModelDTO.h"
#include "player/network/wire/CyclicEventProgress.h"

namespace tandix {

/// The rotating event in which matched pairs of one kind of item drive a road of milestones. While it runs, normal
/// levels hold extra copies of that kind; what a won level merged of it counts, at most one milestone a level.
///
/// Without a configuration in force (an empty list) there is no road: every figure is 0 and no kind is asked for.
class ItemCollectEventController : public CyclicEventControllerBase {
public:
    std::string GetEventType() const override { return "collect"; }
    void SetEventConfigIndex(int index) override;
    int GetNextLevelRequirement() override;
    int GetProgressTowardsNextMilestone() override;
    void ShowEventProgressPopup(bool fromStarterPopup) override;
    void ShowEventStarterPopup() override;
    void ShowEventEndPopup() override;
    void LevelQuit(int timeLeft) override;
    void ClaimAllMilestoneRewards(const std::vector<EventMilestone>& milestones, const ItemRewards& rewards) override;
    void ClaimMilestoneRewards(const EventMilestone& milestone) override;
    const EventMilestone* GetMilestoneForProgressLevel(int level) const override;
    bool HasCompletedAllMilestones() override;
    PairMatchItemTypes GetItemToCollect() override { return GetCurrentRequiredItem(); }
    ItemCollectEventProgressDTO* GetEventSpecificProgress() override;
    std::string GetCurrentEventConfigId() const override;
    void SetupNewEvent(int endTimestamp) override;
    void SetupNextEvent(const std::string& eventConfigId, int endTimestamp) override;
    void ProgressMade(int timeLeft, int itemsCollected) override;
    void SetProgress(const CyclicEventProgressDTOBase& progress, bool isNew) override;
    using CyclicEventControllerBase::ClaimAllMilestoneRewards;

    /// The configuration in force, or null.
    const ItemCollectEventModelConfig* GetCurrentEventConfig() const;
    /// The kind to collect now; after the last milestone, the last one's. 0 without a road.
    PairMatchItemTypes GetCurrentRequiredItem();
    /// What was counted on the server clock's local day; a new day starts again from 0.
    int GetItemsCollectedToday();
    PairMatchItemTypes GetRequiredItemForMilestone(int milestoneNumber) const;
    const ItemCollectEventMilestone* GetEventSpecificMilestoneForProgressLevel(int level) const;
    int GetRequirementForNextLevel();
    /// Empty without a road.
    const std::vector<ItemCollectEventMilestone>& GetMilestones() const;
    int GetItemCollectNumber();
    Vector2DTO GetNimbosLastKnownLocation() const;
    void SetNimbosLocation(int milestone, int progressTowardsNextMilestone);

private:
    const std::vector<ItemCollectEventModelConfig>& ConfigsInForce() const;
};

}  // namespace tandix
