#pragma once

#include "core/performance/PerformanceLevel.h"

namespace tandix {

/// Tells the subscribers of a change of tier. Every call before `Initialization` is ignored.
class PerformanceAlertConttroller {
public:
    void Initialization() {
        _initialize = true;
        _subscription.ClearAll();
    }

    void SubscribeIt(IPerformanceAlert* subscriber) {
        if (_initialize) _subscription.Subscribe(subscriber);
    }
    void UnSubscribeIt(IPerformanceAlert* subscriber) { _subscription.UnSubscribe(subscriber); }

    void PerformanceAlert(PerformanceLevel level) {
        _subscription.RefreshSubscribers();
        for (IPerformanceAlert& subscriber : _subscription.Subscribers()) subscriber.Alert(level);
    }

private:
    StateSubscription<IPerformanceAlert> _subscription;
    bool _initialize = false;
};

}  // namespace tandix
