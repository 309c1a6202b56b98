/*
 * Keeps at most one clock subscription per button and drops it on disable, after which
 * `StartTicking` can subscribe again.
 */
#include "liveops/common/LiveOpsSideButton.h"

#include "core/ControllerManager.h"

namespace tandix {

void LiveOpsSideButton::StartTicking() {
    if (_isTicking || !ControllerManager::Instance()) return;
    _isTicking = true;
    Controllers().ClockController->SubscribeIt(this);
}

void LiveOpsSideButton::OnDisable() {
    if (_isTicking && ControllerManager::Instance()) Controllers().ClockController->UnSubscribeIt(this);
    _isTicking = false;
}

}  // namespace tandix
