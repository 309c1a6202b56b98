#include "core/time/ClockController.h"

namespace tandix {

void ClockController::OnStart() {
    _tick = Seconds(1);
    _stateSubscription.ClearAll();
    _tickCoroutine.Stop();
    _tickCoroutine = Run(TickEverySecond());
}

Task ClockController::TickEverySecond() {
    while (true) {
        _stateSubscription.RefreshSubscribers();
        for (IClock& subscriber : _stateSubscription.Subscribers()) subscriber.Tick();
        co_await _tick;
    }
}

}  // namespace tandix
