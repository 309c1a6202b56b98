#pragma once

#include "liveops/item_collect/ItemCollectEventsModelDTO.h"
#include "platform/runtime/Callback.h"
#include "platform/ui/Widget.h"

namespace tandix {

class RewardBubble;

/// The first stretch of the collect road, where the mascot sets off.
class RoadStartPiece : public Widget {
public:
    static constexpr float Width = 320;

    explicit RoadStartPiece(std::string flag) : _flag(std::move(flag)) {}
    Widget& Stop() const { return *_stop; }

private:
    void BuildLayout() override;
    void Draw(Painter& painter) override;

    std::string _flag;
    Handle<Widget> _stop;
};

/// One section of the collect road: its stretch of asphalt and the milestone's flag. Until it is reached the flag
/// shows the reward on a board, with the item the milestone asks for and how many are left; once reached and owed
/// the reward stands in a glowing circle over the claim button; once claimed the circle holds a check alone.
class RoadMilestoneController : public Widget {
public:
    static constexpr float Width = 560;

    RoadMilestoneController(const ItemCollectEventMilestone& milestone, bool isLast, RewardBubble* bubble,
                            Callback<RoadMilestoneController&> onClaim);

    /// `progress` 0 to 1 of this section; `owed` whether its goods wait to be claimed.
    void ArrangeUI(float progress, bool claimed, bool owed, int itemsCollectedTowardsMilestone);
    void RewardClaimed();
    bool IsClaimed() const { return _claimed; }
    const ItemCollectEventMilestone& Milestone() const { return _milestone; }
    /// Where the mascot stops: 0 on the way to the flag, 1 at the far end, past it.
    Widget& Stop(int point) const { return point == 0 ? *_stopOnSection : *_stop; }
    /// What the road centres on while the mascot stands at that stop: the edge of the section behind it, so that the
    /// flag it passed last and the one ahead of it are both in sight.
    Widget& Focus(int point) const { return point == 0 ? *_leftEdge : *_rightEdge; }
    /// The camp at the end of the road, on the last section only.
    Widget& Camp() const { return *_camp; }

private:
    void BuildLayout() override;
    void Draw(Painter& painter) override;
    /// Hands the section to the claim callback, with its milestone.
    void OnClaimBtnPressed();

    ItemCollectEventMilestone _milestone;
    bool _isLast;
    RewardBubble* _bubble;
    Callback<RoadMilestoneController&> _onClaim;
    Handle<class EventRewardItems> _roadReward, _circleReward;
    Handle<class ButtonWidget> _claimButton;
    Handle<class ProgressBarWidget> _bar;
    Handle<class LabelWidget> _remaining;
    Handle<Widget> _roadView, _circleView, _check, _unreached, _stop, _stopOnSection, _leftEdge, _rightEdge, _camp;
    bool _claimed = false;
};

}  // namespace tandix
