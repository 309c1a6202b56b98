/*
 * Passes a change of tier on to the registered subscribers. Initialization has to come first, as
 * it opens the gate that the other methods check.
 */
#pragma once

#include "core/performance/PerformanceLevel.h"

namespace tandix {

/// Tells the subscribers of a change of tier. Every call before `Initialization` is ignored.
class PerformanceAlertConttroller {
public:
    virtual ~PerformanceAlertConttroller() = default;

    // Clears the list too, so a second call would drop those who subscribed after the first.
    void Initialization() {
        _initialize = true;
        _subscription.ClearAll();
    }

    virtual void SubscribeIt(IPerformanceAlert* subscriber) {
        if (_initialize) _subscription.Subscribe(subscriber);
    }
    virtual void UnSubscribeIt(IPerformanceAlert* subscriber) {
        if (_initialize) _subscription.UnSubscribe(subscriber);
    }

    // Subscribers are called one after another, within this call.
    void PerformanceAlert(PerformanceLevel level) {
        if (!_initialize) return;
        _subscription.RefreshSubscribers();
        for (IPerformanceAlert& subscriber : _subscription.Subscribers()) subscriber.Alert(level);
    }

private:
    StateSubscription<IPerformanceAlert> _subscription;
    bool _initialize = false;
};

}  // namespace tandix
