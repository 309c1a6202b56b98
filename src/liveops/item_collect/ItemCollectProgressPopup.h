#pragma once

#include <vector>

#include "liveops/cyclic/ui/CyclicEventProgressPopupBase.h"

namespace tandix {

class ItemCollectEventController;
class RoadMilestoneController;

/// Where the mascot stands on the road: a piece (-1 the start, else the section of that index) and one of its two
/// stops (0 on the section, 1 at its far end).
struct RoadStop {
    int section = -1;
    int point = 0;
    bool operator==(const RoadStop&) const = default;
};

/// Where the mascot was last seen, from the milestone index and the progress towards it that were stored then;
/// `atEnd` tells that it already stood past the last milestone.
RoadStop RoadStartStop(int milestone, int progress, const std::vector<int>& requirements, bool& atEnd);
/// Where it stands now, with `reached` milestones behind it and `fraction` of the way to the next.
RoadStop RoadEndStop(int reached, float fraction, int sections);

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
    Task AlignNimboWithRoadProgress(RoadStop start, RoadStop end, bool finalRun, int completeSection, int progress);
    Widget& StopOf(RoadStop stop) const;
    Widget& FocusOf(RoadStop stop) const;
    /// The mascot's "not there yet" bubble shows while the road rests where the drive ended.
    void OnMainScrollerValueChange();

    std::vector<Handle<RoadMilestoneController>> _sections;
    Handle<class RoadSliderController> _slider;
    Handle<Widget> _mascot, _startPiece, _hintRoot;
    Handle<Widget> _notReachedHint;
    bool _isFinal = false;  // every milestone reached, and the mascot has made camp
    bool _progressAnimationFinished = false, _isHintShown = false;
    float _currentProgress = 0;
    int _remaining = -1;        // what the next milestone still needs; -1 once every milestone is reached
    double _restingScroll = 0;  // where the road stood when the drive ended
    Handle<class ScrollWidget> _road;
    Handle<RoadMilestoneController> _claimInProgress;
};

}  // namespace tandix
