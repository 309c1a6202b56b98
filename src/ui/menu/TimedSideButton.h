#pragma once

#include <string>

#include "platform/runtime/Task.h"
#include "ui/menu/SideButton.h"

namespace tandix {

/// A side button whose caption counts an event's time down, once a second of real time on the game's shared
/// countdown (`EveryRealSecond`), so that it turns with every other countdown on the screen. When a tick finds the
/// event over, the countdown stops, the button lays itself out again and, if the event's popup is showing, the open
/// popup is closed.
///
/// A hidden button does not tick: a countdown started or running while it is hidden goes on once it shows again.
/// What a claim paid in gold is held back from the menu's gold counter until the button lets it fly in.
class TimedSideButton : public SideButton {
public:
    using SideButton::SideButton;

    bool IsPopupShowing() const { return _isPopupShowing; }

protected:
    /// The caption for the time left now.
    virtual std::string CountdownText() const = 0;
    /// Asked once a tick, after the caption is written; true ends the countdown. May raise the event's own end.
    virtual bool IsCountdownOver() = 0;
    /// Lays the button out again; the countdown calls it once it is over.
    virtual void ArrangeAppropriateUI() = 0;

    /// Writes the caption, and starts the countdown unless it runs.
    void StartCountdown();
    void StopCountdown();
    bool IsCountingDown() const { return _isCounting; }
    void SetPopupShowing(bool showing) { _isPopupShowing = showing; }

    /// From a claim until its coins fly in, the menu's gold counter holds still; nothing for 0 gold. A later claim
    /// replaces the held amount.
    void HoldGold(int gold);
    /// The held coins fly into the gold counter, which then runs again; nothing when none are held.
    void FlyHeldGold();
    void ForgetHeldGold() { _heldGold = 0; }

    /// Overriders call it first.
    void OnEnable() override;

private:
    /// False once the countdown is over.
    bool Tick();

    TaskHandle _timer;
    bool _isCounting = false;
    bool _isPopupShowing = false;
    int _heldGold = 0;
};

}  // namespace tandix
