#pragma once

#include "core/state/StateSubscription.h"
#include "platform/runtime/Component.h"

namespace tandix {

class IClock : public IStateSubscription {
public:
    /// About once a second of game time. Read the time rather than counting ticks.
    virtual void Tick() = 0;
};

/// The one-second tick. Subscriptions made before its first frame are dropped.
class ClockController : public Component {
public:
    virtual void SubscribeIt(IClock* subscriber) { _stateSubscription.Subscribe(subscriber); }
    virtual void UnSubscribeIt(IClock* subscriber) { _stateSubscription.UnSubscribe(subscriber); }

private:
    void OnStart() override;
    void OnDisable() override { _tickCoroutine.Stop(); }
    Task TickEverySecond();

    StateSubscription<IClock> _stateSubscription;
    Wait _tick;  // one second of game time, shared by every pass
    TaskHandle _tickCoroutine;
};

}  // namespace tandix
