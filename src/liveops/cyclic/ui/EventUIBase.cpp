/*
 * Drives one event's side button as a small state machine: running, ended with rewards owed, or
 * hidden. Init picks the controller and hands over to ArrangeAppropriateUIInternal, which reads
 * the event's state afresh and chooses what to draw. The event's start, end and timer callbacks
 * lead back into that choice, so the button moves on without the menu laying itself out again.
 * _isShown remembers whether the button is up, and _event stays null until Init has run.
 */
#include "liveops/cyclic/ui/EventUIBase.h"

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/CyclicEventProgress.h"

namespace tandix {

EventSystemController& EventUIBase::Bus() {
    return *Controllers().EventSystemController;
}

void EventUIBase::BuildLayout() {
    SideButton::BuildLayout();
    Add(ProgressBar(0, Theme::Yellow).Size(136, 24).At(Anchor::Bottom, 0, 70).NoInput().Bind(_fillBar));
    Add(Badge().Offset(-26, -18).Hidden().Bind(_badge));
}

void EventUIBase::OnCreate() {
    SideButton::OnCreate();
    SetOnTap({this, &EventUIBase::OnButtonClicked});
    SetVisible(false);
}

void EventUIBase::OnDestroy() {
    UnsubscribeFromEventsInternal();
}

void EventUIBase::Init() {
    _event = &GetEventSpecificController();
    ArrangeAppropriateUIInternal();
}

void EventUIBase::ShowPicture() {
    const std::string picture = StyledPicture(*_event, "button", "icon", "");
    if (!picture.empty()) SetPicture(picture);
}

void EventUIBase::ArrangeAppropriateUIInternal() {
    if (!_event) return;
    const std::vector<EventMilestone>* unclaimed = _event->GetUnclaimedRewards();
    const int owed = unclaimed ? static_cast<int>(unclaimed->size()) : 0;
    // An event that is over keeps its button only while rewards are owed; otherwise the button
    // hides and waits for the next start.
    if (!_event->IsEventActive()) return owed > 0 ? ShowEnded(owed) : HideButton();

    if (!_isShown) SubscribeToEventsInternal();
    _isShown = true;
    ShowPicture();
    SetVisible(true);
    ListenToEnd();
    _badge->SetVisible(owed > 0);
    _badge->SetCount(owed);
    _fillBar->SetVisible(true);
    // With no milestone left there is no next requirement to measure, so this returns before the
    // timer is hooked up and the caption stays "Done!".
    if (_event->HasCompletedAllMilestones()) {
        _fillBar->SetValue(1);
        SetCaption("Done!");
        return;
    }
    const int required = _event->GetNextLevelRequirement();
    const int progress = _event->GetProgressTowardsNextMilestone();
    // A requirement of 0 would divide by zero, so it counts as full. Other fractions are squeezed
    // into 0.1 to 0.9: 3 of 6 gives 0.5 * 0.8 + 0.1 = 0.5, and 0 of 6 still shows 0.1.
    _fillBar->SetValue(required == 0 ? 1 : GetCompressedFillAmount(float(progress) / float(required)));
    const int timeLeft = _event->GetTimeUntilEventEnd();
    SetCaption(timeLeft > 0 ? TimeController::GetPrettyTimeText(timeLeft) : "");
    // This method runs many times over one event, so removing before adding keeps a single timer
    // subscription.
    _event->OnUpdateTimers.Remove(this, &EventUIBase::TimerUpdated);
    _event->OnUpdateTimers.Add(this, &EventUIBase::TimerUpdated);
    ArrangeAppropriateUI();
}

void EventUIBase::ShowEnded(int unclaimed) {
    SetCaption("Claim!");
    _fillBar->SetVisible(false);
    _badge->SetVisible(true);
    _badge->SetCount(unclaimed);
    SetVisible(true);
    _isShown = true;
    ListenToEnd();
}

void EventUIBase::HideButton() {
    if (_isShown) UnsubscribeFromEventsInternal();
    _isShown = false;
    SetVisible(false);
    ListenToStart();
}

void EventUIBase::ListenToEnd() {
    _event->OnEventEnd.Remove(this, &EventUIBase::EventEnded);
    _event->OnEventEnd.Add(this, &EventUIBase::EventEnded);
}

void EventUIBase::ListenToStart() {
    _event->OnEventStart.Remove(this, &EventUIBase::EventNowActive);
    _event->OnEventStart.Add(this, &EventUIBase::EventNowActive);
}

void EventUIBase::TimerUpdated(int timeLeft) {
    if (timeLeft > 0) return SetCaption(TimeController::GetPrettyTimeText(timeLeft));
    // Time is up: the timer is dropped first, then the button ends as "Claim!" or goes away.
    _event->OnUpdateTimers.Remove(this, &EventUIBase::TimerUpdated);
    const std::vector<EventMilestone>* unclaimed = _event->GetUnclaimedRewards();
    if (unclaimed && !unclaimed->empty()) return ShowEnded(static_cast<int>(unclaimed->size()));
    HideButton();
}

void EventUIBase::EventNowActive() {
    _event->OnEventStart.Remove(this, &EventUIBase::EventNowActive);
    ArrangeAppropriateUIInternal();
}

void EventUIBase::EventEnded() {
    _event->OnEventEnd.Remove(this, &EventUIBase::EventEnded);
    ArrangeAppropriateUIInternal();
}

void EventUIBase::OnButtonClicked() {
    if (!_event) return;
    const CyclicEventProgressDTOBase* progress = _event->GetProgress();
    if (!progress) {
        Log::Info("Event progress was null, showing starter popup.");
        return _event->ShowEventStarterPopup();
    }
    // The starter popup comes before everything else until it has been seen, even if the event has
    // ended meanwhile.
    if (!progress->eventStarterPopupSeen) return _event->ShowEventStarterPopup();
    // The end popup is left for one case: the event is over and rewards are still owed.
    if (_event->IsEventActive() || !_event->HasUnclaimedRewards()) return ShowEventProgressPopup();
    _event->ShowEventEndPopup();
}

void EventUIBase::ShowEventProgressPopup() {
    _event->ShowEventProgressPopup(false);
}

void EventUIBase::ShowNotification(bool shown) {
    _badge->SetText("");
    _badge->SetVisible(shown);
}

void EventUIBase::SubscribeToEventsInternal() {
    EventSystemController& bus = *Controllers().EventSystemController;
    if (_debugTimeUpdatedEventGuid == Guid())
        _debugTimeUpdatedEventGuid =
            bus.SubscribeToEvent<DebugTimeUpdatedEvent>({this, [this] { ArrangeAppropriateUIInternal(); }});
    if (_levelStartedEventGuid == Guid())
        _levelStartedEventGuid =
            bus.SubscribeToEvent<LevelStartedEvent>({this, [this] { UnsubscribeFromEventsInternal(); }});
    SubscribeToEvents();
}

void EventUIBase::UnsubscribeFromEventsInternal() {
    // Teardown can reach this through OnDestroy when the controllers are already gone, and
    // Controllers() is needed below.
    if (!ControllerManager::Instance()) return;
    EventSystemController& bus = *Controllers().EventSystemController;
    bus.UnsubscribeFromEvent(_debugTimeUpdatedEventGuid);
    bus.UnsubscribeFromEvent(_levelStartedEventGuid);
    UnsubscribeFromEvents();
}

}  // namespace tandix
