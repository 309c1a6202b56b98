#include "core/time/ClockController.h"

namespace tandix {

void ClockController::OnStart() {
    _stateSubscription.ClearAll();
    _tickCoroutine.Stop();
    _tickCoroutine = Run(TickEverySecond());
}

Task ClockController::TickEverySecond() {
    while (true) {
        _stateSubscription.RefreshSubscribers();
        _stateSubscription.ForEachSubscriber([](IClock& subscriber) { subscriber.Tick(); });
        co_await Seconds(1);
    }
}

}  // namespace tandix
