#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

class CyclicEventControllerBase;
class EventRewardPanel;
class RewardBubble;
struct EventMilestone;

/// The main screen of a rotating event: its scene (the subclass's road or tower) under a bar with the title, the time
/// left, an info button and a close button, and the panel in which reached milestones are claimed. It closes itself
/// when its event ends.
class CyclicEventProgressPopupBase : public Popup {
protected:
    virtual CyclicEventControllerBase& GetEventSpecificController() const = 0;
    virtual std::string GetFinalDescription() const { return "Great job! Thanks for the help."; }
    virtual const char* DefaultTitle() const = 0;
    virtual const char* DefaultInfo() const = 0;
    /// Fills `scene`, which covers the screen under the bar.
    virtual void Init(Widget& scene) = 0;
    /// After a milestone was granted.
    virtual void OnRewardsClaimed(const EventMilestone& milestone) = 0;

    void ArrangePopup() override;
    void OnPopupInit() override;
    void OnCloseButtonClicked() override;

    /// Shows a milestone's goods; with `claimable` the panel's claim grants it through the event.
    void ShowRewardPanel(const EventMilestone& milestone, bool claimable);
    RewardBubble& Bubble() const { return *_bubble; }
    bool IsFromStarterPopup() const { return _isFromStarter; }
    /// The scene's description line, if it has one, under the title.
    Handle<class LabelWidget> _description;

private:
    void OnRewardsClaimedInternal(const EventMilestone& milestone);
    void TimerUpdated(int timeLeft);
    void OnEventEnd();
    void OnInfoBtnClicked();
    void OnInfoScreenBtnClicked();

    Handle<class LabelWidget> _eventTimer;
    Handle<Widget> _infoPanel, _infoScreenBtn, _closeButton, _timerPill;
    Handle<class ButtonWidget> _infoButton;
    Handle<EventRewardPanel> _rewardPanelRoot;
    Handle<RewardBubble> _bubble;
    bool _isFromStarter = false;
};

}  // namespace tandix
