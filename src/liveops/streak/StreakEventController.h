#pragma once

#include <vector>

#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/streak/StreakEventsModelV2DTO.h"
#include "player/network/wire/CyclicEventProgress.h"

namespace tandix {

/// The rotating event of a tower climbed by wins in a row. While a level runs its streak is held in memory and the
/// record counts the level as lost, so any level that does not end in a win, the app killed included, loses it.
class StreakEventController : public CyclicEventControllerBase {
public:
    std::string GetEventType() const override { return "streak"; }
    void SetEventConfigIndex(int index) override;
    int GetNextLevelRequirement() override;
    int GetProgressTowardsNextMilestone() override;
    void ShowEventProgressPopup(bool fromStarterPopup) override;
    void ShowEventStarterPopup() override;
    void ShowEventEndPopup() override;
    void LevelStarted() override;
    void LevelFailed() override;
    void LevelQuit(int timeLeft) override;
    void ClaimAllMilestoneRewards(const std::vector<EventMilestone>& milestones, const ItemRewards& rewards) override;
    void ClaimMilestoneRewards(const EventMilestone& milestone) override;
    const EventMilestone* GetMilestoneForProgressLevel(int level) const override;
    bool HasCompletedAllMilestones() override;
    StreakEventProgressDTO* GetEventSpecificProgress() override;
    std::string GetCurrentEventConfigId() const override;
    void SetupNewEvent(int endTimestamp) override;
    void SetupNextEvent(const std::string& eventConfigId, int endTimestamp) override;
    void ProgressMade(int timeLeft, int itemsCollected) override;
    void AppQuitFromEvent(int timeLeft) override;
    void SetProgress(const CyclicEventProgressDTOBase& progress, bool isNew) override;
    using CyclicEventControllerBase::ClaimAllMilestoneRewards;

    /// The tower in force, or null.
    const StreakEventModelConfig* GetCurrentStreakEventConfig() const;
    /// Empty without a tower.
    const std::vector<StreakEventMilestone>& GetMilestones() const;
    /// The streak held during a level when there is one, else the stored one.
    int GetStreakNumber() const;
    int GetStreakRequirementForNextLevel();
    void ResetTempStreak() { _tempStreak = 0; }
    void DecreaseStreakProgressTemporarily();
    Vector2DTO GetNimbosLastKnownLocation() const;
    void SetNimbosLocation(int milestone, int streakTowardsNextMilestone);

private:
    const std::vector<StreakEventModelConfig>& ConfigsInForce() const;
    /// The requirement of the milestone being climbed, for analytics.
    int CurrentRequirement(const StreakEventProgressDTO& progress) const;
    int LevelsToLose() const;

    int _tempStreak = 0;
};

}  // namespace tandix
