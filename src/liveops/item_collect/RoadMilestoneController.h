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

/// One section of the collect road: its stretch of asphalt, the milestone's flag with its reward, the item it asks
/// for with how many are left, and the claim button once it is reached and owed.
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
    /// The camp at the end of the road, on the last section only.
    Widget& Camp() const { return *_camp; }

private:
    void BuildLayout() override;
    void Draw(Painter& painter) override;

    ItemCollectEventMilestone _milestone;
    bool _isLast;
    RewardBubble* _bubble;
    Callback<RoadMilestoneController&> _onClaim;
    Handle<class EventRewardItems> _reward;
    Handle<class ButtonWidget> _claimButton;
    Handle<class ProgressBarWidget> _bar;
    Handle<class LabelWidget> _remaining;
    Handle<Widget> _check, _need, _stop, _stopOnSection, _camp;
    bool _claimed = false;
};

}  // namespace tandix
