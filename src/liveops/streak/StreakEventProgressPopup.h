#pragma once

#include <vector>

#include "liveops/cyclic/ui/CyclicEventProgressPopupBase.h"
#include "liveops/cyclic/ui/RewardItemPlacement.h"

namespace tandix {

class StreakEventController;
class SEPlatformController;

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
    void BuildTower(Widget& content);
    /// The step, platform or base that stands for (milestones passed, streak).
    Widget& PlaceOf(int milestones, int streak) const;
    Task AlignNimboWithTowerProgress(Handle<Widget> from, Handle<Widget> to, int completeSection, int streak);
    /// The marker beside the climb with the wins still needed for the next platform.
    Task AlignIndicatorWithTowerProgress(Handle<Widget> from, Handle<Widget> to);
    void OnChestClaimClicked(SEPlatformController& platform);

    std::vector<int> _towerData;
    std::vector<Handle<SEPlatformController>> _towerSections;  // 0 is milestone 1, at the bottom
    std::vector<std::vector<Handle<Widget>>> _towerNodes;      // the steps up to each platform, lowest first
    Handle<Widget> _towerBaseInst;
    Handle<class ScrollWidget> _towerScroll;
    Handle<SEPlatformController> _claimInProgress;
    Handle<class IndicatorController> _indicator;
    int _currentPlatformIndex = 0, _currentStreak = 0;
};

/// A platform of the tower: its number, its milestone's reward and the claim button once it is reached and owed.
class SEPlatformController : public Widget, public RewardItemPlacement {
public:
    SEPlatformController(const EventMilestone& milestone, bool isTop, class RewardBubble* bubble,
                         Callback<SEPlatformController&> onClaim);

    void ArrangeUI(bool isReached, bool isClaimed, bool isOwed, Handle<class ScrollWidget> towerScroll);
    /// Whether it stands nearer the bottom edge of the tower's view than the top edge.
    bool IsItemCloseToBottomBorder() const override;
    void RewardClaimed();
    bool IsUnlocked() const { return _isUnlocked; }
    const EventMilestone& Milestone() const;

private:
    void BuildLayout() override;
    void Draw(Painter& painter) override;

    std::unique_ptr<EventMilestone> _milestone;
    bool _isTop;
    class RewardBubble* _bubble;
    Callback<SEPlatformController&> _onClaim;
    Handle<class EventRewardItems> _rewardItem;
    Handle<class ButtonWidget> _claimBtn;
    Handle<class ScrollWidget> _towerScroll;
    bool _isUnlocked = false;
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

}  // namespace tandix
