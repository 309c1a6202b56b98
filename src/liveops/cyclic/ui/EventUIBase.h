#pragma once

#include "core/events/EventSystemController.h"
#include "ui/menu/SideButton.h"

namespace tandix {

class CyclicEventControllerBase;

/// A rotating event's button at the side of the menu. It shows while its event runs, with the time left and how far
/// the next milestone is, or while the event holds unclaimed rewards, with a badge that counts them.
class EventUIBase : public SideButton {
public:
    EventUIBase(Image picture, const Swatch& swatch) : SideButton(std::move(picture), "", swatch) {}

    /// The menu calls it whenever it lays out its side bars.
    void Init();
    void ArrangeAppropriateUIInternal();
    static float GetCompressedFillAmount(float fillAmount) { return fillAmount * 0.8f + 0.1f; }

protected:
    virtual CyclicEventControllerBase& GetEventSpecificController() const = 0;
    virtual void SubscribeToEvents() {}
    virtual void UnsubscribeFromEvents() {}
    virtual void ArrangeAppropriateUI() {}
    /// What a tap opens while the event runs: its progress popup.
    virtual void ShowEventProgressPopup();
    /// The badge as a plain dot, for an event that signals something other than rewards owed.
    void ShowNotification(bool shown);
    static EventSystemController& Bus();

    void BuildLayout() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnButtonClicked();
    /// The running configuration's own picture, when its look has one.
    void ShowPicture();
    void TimerUpdated(int timeLeft);
    void EventNowActive();
    void EventEnded();
    void ShowEnded(int unclaimed);
    void HideButton();
    void SubscribeToEventsInternal();
    void UnsubscribeFromEventsInternal();
    void ListenToEnd();
    void ListenToStart();

    CyclicEventControllerBase* _event = nullptr;
    Handle<class ProgressBarWidget> _fillBar;
    Handle<class BadgeWidget> _badge;
    Guid _debugTimeUpdatedEventGuid, _levelStartedEventGuid;
    bool _isShown = false;
};

}  // namespace tandix
