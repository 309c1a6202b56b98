#pragma once

#include <cstdint>

#include "liveops/common/TimedLiveOpsState.h"

namespace tandix {

class PinataPartySystem;

/// A state of the party, counting down on the one-second clock where it has an end.
class BasePinataPartyState : public TimedLiveOpsState {
public:
    BasePinataPartyState(LiveOpsStates key, PinataPartySystem& system) : TimedLiveOpsState(key), _Handler(system) {}

    LiveOpsStates GetNextState() override { return _nextState; }

protected:
    PinataPartySystem& _Handler;
    LiveOpsStates _nextState = LiveOpsStates::Available;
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
