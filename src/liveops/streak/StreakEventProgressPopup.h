#pragma once

#include <vector>

#include "liveops/common/RewardBubble.h"
#include "liveops/cyclic/ui/CyclicEventProgressPopupBase.h"
#include "liveops/cyclic/ui/RewardItemPlacement.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/EventMilestone.h"

namespace tandix {

class StreakEventController;
class SEPlatformController;
class SELevelNodeController;
class SETowerBaseController;
class ScrollWidget;
class SliderWidget;
struct StreakEventMilestone;

/// The streak's name for the reward bubble that the tower's reward items share with the pass and the other rotating
/// events: the same place beside the item, the same widths and the same growing show. No screen of the tower opens
/// it by itself; its reward items do.
using StreakChestRewardInfoItem = RewardBubble;

/// The streak tower: a platform per milestone with a step below it for every win it needs, climbed from the base.
/// The mascot and the wins-left marker move from where the player last saw them to the streak now.
class StreakEventProgressPopup : public CyclicEventProgressPopupBase {
protected:
    CyclicEventControllerBase& GetEventSpecificController() const override;
    const char* DefaultTitle() const override { return "Sky Tower"; }
    const char* DefaultInfo() const override;
    void Init(Widget& scene) override;
    void OnRewardsClaimed(const EventMilestone& milestone) override;

private:
    StreakEventController& Event() const;
    /// Children of the tower's column, top to bottom: the top platform, then each platform's steps and the next
    /// platform down, then the base.
    void BuildTower(const std::vector<int>& towerData);
    /// `completeSection` milestones passed, `progressLevels` the streak toward the next one.
    void SetTowerProgress(int completeSection, int progressLevels, const std::vector<EventMilestone>* unclaimed);
    void CreateStreakEventRewardItems();
    /// The step, platform or base that stands for (milestones passed, streak).
    Widget& PlaceOf(int milestones, int streak) const;
    Task AlignNimboWithTowerProgress(Handle<Widget> from, Handle<Widget> to, int completeSection, int streak);
    /// The marker beside the climb with the wins still needed for the next platform.
    Task AlignIndicatorWithTowerProgress(Handle<Widget> from, Handle<Widget> to);
    /// Shows the source's row at the top of the view, and glides on to the target's row in 2 s.
    void ScrollToScrollRect(Widget& source, Widget& target);
    /// How far down the tower's column a child starts: the heights and gaps of the children above it.
    float RowOffset(Widget& child);
    /// Where the mascot stands above a place: raised to keep clear of the base while it is close to it.
    float Lift(Widget& place);
    void OnChestClaimClicked(const EventMilestone& milestone, SEPlatformController& platform);

    std::vector<int> _towerData;  // each milestone's streakRequiredToReach, in milestone order
    std::vector<Handle<SEPlatformController>> _towerSections;             // 0 is milestone 1, at the bottom
    std::vector<std::vector<Handle<SELevelNodeController>>> _towerNodes;  // the steps up to each platform, top first
    Handle<SETowerBaseController> _towerBaseInst;
    Handle<Widget> _towerContent;
    Handle<ScrollWidget> _towerScroll;
    Handle<SEPlatformController> _claimInProgress;
    Handle<class IndicatorController> _indicator;
    Handle<class PictureWidget> _mascot;
    int _currentPlatformIndex = 0, _currentStreak = 0;
};

/// A platform of the tower: its number, its milestone's reward and the claim button once it is reached and owed.
class SEPlatformController : public Widget, public RewardItemPlacement {
public:
    SEPlatformController(bool isTop, RewardBubble* bubble) : _isTop(isTop), _bubble(bubble) {}

    void SetIndex(int index);
    void ArrangeUI(bool isReached, bool isClaimed, Handle<ScrollWidget> towerScroll);
    void SetItemRewards(const EventMilestone& milestone, bool isReached,
                        Callback<const EventMilestone&, SEPlatformController&> onClickCallback);
    void RewardClaimed();
    void OnClaimPressed();
    /// Whether it stands nearer the bottom edge of the tower's view than the top edge.
    bool IsItemCloseToBottomBorder() const override;
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsClaimed() const;

private:
    void BuildLayout() override;
    void Draw(Painter& painter) override;

    bool _isTop;
    RewardBubble* _bubble;
    std::unique_ptr<EventMilestone> _eventRewards;
    Callback<const EventMilestone&, SEPlatformController&> _onClickCallback;
    Handle<class BadgeWidget> _indexNum;
    Handle<class EventRewardItems> _rewardItem;
    Handle<class ButtonWidget> _claimBtn;
    Handle<ScrollWidget> _towerScroll;
    bool _isUnlocked = false;
};

/// A step of the climb: off, the one being climbed, or done.
class SELevelNodeController : public Widget {
public:
    enum class NodeStatus { OFF, ONGOING, FINISHED };
    static constexpr float Size = 90;

    void ArrangeUI(NodeStatus status);
    NodeStatus Status() const { return _nodeStatus; }

private:
    void BuildLayout() override;

    Handle<class PictureWidget> _image;
    NodeStatus _nodeStatus = NodeStatus::OFF;
};

/// The launch pad at the foot of the tower, where a climb begins.
class SETowerBaseController : public Widget {
public:
    static constexpr float Height = 440;

private:
    void BuildLayout() override;
};

/// The marker beside the climb: the wins still needed for the next platform, with a dashed line to the step it
/// stands at. Orange while a climb is under way, green at a platform, where the next climb has not begun.
class IndicatorController : public Widget {
public:
    static constexpr float Width = 300, Height = 90;

    void ArrangeUI(int left, bool onGoing);

private:
    void BuildLayout() override;
    void Draw(Painter& painter) override;

    Handle<class BadgeWidget> _indicator;
    Color _dashColor;
};

/// Keeps other scroll views and sliders at the position of a main one (its own scroll view unless one is given),
/// as a fraction of the way from the start. A screen calls the two from its scroll events; the tower binds none.
class ScrollerSync : public Component {
public:
    bool isHorizontal = false;
    Handle<ScrollWidget> mainScroller;
    std::vector<Handle<ScrollWidget>> syncScrollers;
    std::vector<Handle<SliderWidget>> syncSliders;

    void SyncVerticlePosition();
    void SyncSliderValue();

private:
    void OnStart() override;
    float Position() const;
};

}  // namespace tandix
