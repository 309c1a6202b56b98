#pragma once

#include <vector>

#include "liveops/cyclic/ui/CyclicEventProgressPopupBase.h"

namespace tandix {

class ItemCollectEventController;
class RoadMilestoneController;

/// The road of the collect event: the mascot drives along one section per milestone, from where the player last saw
/// it to where the progress stands now. Reached milestones whose goods are still owed are claimed on their section.
class ItemCollectProgressPopup : public CyclicEventProgressPopupBase {
protected:
    CyclicEventControllerBase& GetEventSpecificController() const override;
    const char* DefaultTitle() const override { return "Road Trip"; }
    const char* DefaultInfo() const override;
    void Init(Widget& scene) override;
    void OnRewardsClaimed(const EventMilestone& milestone) override;

private:
    ItemCollectEventController& Event() const;
    void OnChestClaimClicked(RoadMilestoneController& section);
    Task AlignNimboWithRoadProgress(int startSection, int endSection, int completeSection, int progress);

    std::vector<Handle<RoadMilestoneController>> _sections;
    std::vector<Handle<Widget>> _nodes;
    Handle<Widget> _mascot, _startPiece;
    Handle<class ScrollWidget> _road;
    Handle<RoadMilestoneController> _claimInProgress;
};

}  // namespace tandix
