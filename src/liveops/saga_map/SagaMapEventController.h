#pragma once

#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/saga_map/SagaMapEventsModelDTO.h"

namespace tandix {

/// The rotating event in which collected items pay for the stages of a map. Without a map there is no current stage,
/// and its figures are 0.
class SagaMapEventController : public CyclicEventControllerBase {
public:
    std::string GetEventType() const override { return "saga"; }
    const SagaMapEventMilestone* GetMilestoneForProgressLevel(int /*level*/) const override { return nullptr; }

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
};

}  // namespace tandix
