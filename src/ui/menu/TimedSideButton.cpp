#include "ui/menu/TimedSideButton.h"

#include "platform/runtime/Node.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/HeldCounters.h"

namespace tandix {
namespace {

/// The gold bar of the tree that `node` hangs in (its scene, or the root a test built), or null.
HeldGoldCounter* GoldBarInTreeOf(const Node& node) {
    const Node* top = &node;
    while (top->Parent()) top = top->Parent();
    return top->FindInChildren<HeldGoldCounter>();
}

}  // namespace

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
    HeldGoldCounter* bar = GoldBarInTreeOf(GetNode());
    if (bar && gold > 0) bar->SetGoldBarFreezeStatus(true);
}

void TimedSideButton::FlyHeldGold() {
    HeldGoldCounter* bar = GoldBarInTreeOf(GetNode());
    if (bar && _heldGold > 0) bar->CollectCoin(_heldGold, true, Vec2(0), {});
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
