#pragma once

#include <cstdint>

#include "core/state/BaseState.h"
#include "core/time/ClockController.h"
#include "liveops/common/LiveOpsStates.h"

namespace tandix {

class PinataPartySystem;

/// A state of the party. The timed ones count down on the one-second clock to `_StateEndTime` and then run
/// `OnTimerEnd`; entering one that is already counting never subscribes twice.
class BasePinataPartyState : public BaseState<LiveOpsStates>, public IClock {
public:
    BasePinataPartyState(LiveOpsStates key, PinataPartySystem& system) : BaseState(key), _Handler(system) {}

    void EnterState(bool /*isGameStart*/) override {}
    void ExitState() override { ExitTimerClock(); }
    void UpdateState() override {}
    LiveOpsStates GetNextState() override { return _nextState; }
    void Tick() override;

protected:
    virtual void OnTimerEnd() {}
    void StartTimerClock();
    void ExitTimerClock();
    void SetEnd(int64_t end);
    static int64_t Now();

    PinataPartySystem& _Handler;
    int64_t _StateEndTime = 0;  // unix seconds
    LiveOpsStates _nextState = LiveOpsStates::Available;
    bool _timerSubscribtionBool = false;
};

/// Waits for the first window to open.
class PinataPartyUnavailableState : public BasePinataPartyState {
public:
    explicit PinataPartyUnavailableState(PinataPartySystem& system)
        : BasePinataPartyState(LiveOpsStates::UnAvailable, system) {}
    void EnterState(bool isGameStart) override;

protected:
    void OnTimerEnd() override;
};

/// The window is open and the player has not joined.
class PinataPartyAvailableState : public BasePinataPartyState {
public:
    explicit PinataPartyAvailableState(PinataPartySystem& system)
        : BasePinataPartyState(LiveOpsStates::Available, system) {}
    void EnterState(bool isGameStart) override;

protected:
    void OnTimerEnd() override;

private:
    bool _isPPStarterPopupShown = false;
    bool _isArrivedEarly = false;
};

/// Joined: won levels earn candies until the window ends.
class PinataPartyProgressState : public BasePinataPartyState {
public:
    explicit PinataPartyProgressState(PinataPartySystem& system)
        : BasePinataPartyState(LiveOpsStates::InProgress, system) {}
    void EnterState(bool isGameStart) override;

protected:
    void OnTimerEnd() override;
};

/// The window ended with a pinata in reach: it waits to be broken at the next visit.
class PinataPartyRewardState : public BasePinataPartyState {
public:
    explicit PinataPartyRewardState(PinataPartySystem& system) : BasePinataPartyState(LiveOpsStates::Reward, system) {}
    void EnterState(bool isGameStart) override;
};

/// Every pinata is broken: nothing more until the window ends.
class PinataPartCoolDownState : public BasePinataPartyState {
public:
    explicit PinataPartCoolDownState(PinataPartySystem& system)
        : BasePinataPartyState(LiveOpsStates::CoolDown, system) {}
    void EnterState(bool isGameStart) override;
    void ExitState() override;

protected:
    void OnTimerEnd() override;
};

/// Rests until the next window opens.
class PinataPartyFinishedState : public BasePinataPartyState {
public:
    explicit PinataPartyFinishedState(PinataPartySystem& system)
        : BasePinataPartyState(LiveOpsStates::Finished, system) {}
    void EnterState(bool isGameStart) override;

protected:
    void OnTimerEnd() override;

private:
    bool _hasTimeUpdated = false;
};

}  // namespace tandix
