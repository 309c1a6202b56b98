#include "ui/menu/TimedSideButton.h"

#include "economy/gold/GoldBarUI.h"
#include "platform/runtime/Node.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void TimedSideButton::StartCountdown() {
    _isCounting = true;
    SetCaption(CountdownText());
    // Hiding the node ends its tasks; OnEnable starts the countdown again.
    if (!_timer.IsRunning() && GetNode().IsActiveInHierarchy())
        _timer = Run(EveryRealSecond([this] { return Tick(); }));
}

void TimedSideButton::StopCountdown() {
    _isCounting = false;
    _timer.Stop();
}

void TimedSideButton::HoldGold(int gold) {
    _heldGold = gold;
    GoldBarUI* bar = GoldBarUI::InTreeOf(GetNode());
    if (bar && gold > 0) bar->SetGoldBarFreezeStatus(true);
}

void TimedSideButton::FlyHeldGold() {
    GoldBarUI* bar = GoldBarUI::InTreeOf(GetNode());
    if (bar && _heldGold > 0) bar->CollectCoin(_heldGold);
    _heldGold = 0;
}

void TimedSideButton::OnEnable() {
    SideButton::OnEnable();
    if (_isCounting) StartCountdown();
}

// The end is handled inside the tick rather than after the task: laying out or the event's own end may hide the
// button, which ends its tasks, and the popup must close all the same.
bool TimedSideButton::Tick() {
    SetCaption(CountdownText());
    if (!IsCountdownOver()) return true;
    StopCountdown();
    const bool wasPopupShowing = _isPopupShowing;
    ArrangeAppropriateUI();
    if (wasPopupShowing) Popups().CloseActivePopup(true);
    return false;
}

}  // namespace tandix
