#pragma once

#include <cstdint>

#include "core/events/LiveOpsStates.h"
#include "core/state/BaseState.h"
#include "core/time/ClockController.h"

namespace tandix {

/// A state of an event's state machine that counts down on the one-second game clock to `_StateEndTime` and then
/// runs `OnTimerEnd`. Entering it again while it counts never subscribes twice.
class TimedLiveOpsState : public BaseState<LiveOpsStates>, public IClock {
public:
    using BaseState::BaseState;

    void EnterState(bool /*isGameStart*/) override {}
    void ExitState() override { ExitTimerClock(); }
    void UpdateState() override {}
    void Tick() override;

protected:
    virtual void OnTimerEnd() {}
    /// Only when the registry and its clock are there.
    virtual void StartTimerClock();
    virtual void ExitTimerClock();
    /// The end, kept whole and shown to the views as 32-bit unix seconds.
    void SetEnd(int64_t end);
    /// The server clock, UTC unix seconds.
    static int64_t Now();

    int64_t _StateEndTime = 0;  // unix seconds
    bool _timerSubscribtionBool = false;
};

}  // namespace tandix
