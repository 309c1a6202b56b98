/*
 * Holds the rules for moving between the party's phases. On entry a state takes its end time, from
 * storage or from the window calculation, and starts the clock; when the clock runs out it asks
 * the system for the next state. The Reward state has no clock and waits for the player's claim.
 */
#include "events/pinata/PinataPartyState.h"

#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/time/TimeController.h"
#include "events/pinata/PinataKeys.h"
#include "events/pinata/PinataPartySystem.h"
#include "platform/storage/Prefs.h"

namespace tandix {

namespace keys = pinata_keys;

void PinataPartyUnavailableState::EnterState(bool /*isGameStart*/) {
    SetEnd(_Handler.CalculateWindowStart());
    StartTimerClock();
}

void PinataPartyUnavailableState::OnTimerEnd() {
    _Handler.TransitionToNextState(LiveOpsStates::Available);
}

void PinataPartyAvailableState::EnterState(bool /*isGameStart*/) {
    _isArrivedEarly = false;
    const int64_t now = Now();
    const bool isMenuUp = EventManager::DoFireIsMainMenuSceneAvailableEvent();
    _isPPStarterPopupShown = _Handler.IsJoinPopUpShown();

    int64_t start = _Handler.GetEventStartTime();
    int64_t end = _Handler.GetEventEndTime();
    // A stored window that is still running is kept, so a restart does not move its end. Once it
    // has passed, the join flag is cleared and the next window is worked out.
    if (end < now) {
        _Handler.ResetJoinPopValues();
        _isPPStarterPopupShown = false;
        start = _Handler.CalculateWindowStart();
        end = start + _Handler.GetPinataPartyConfigs().EventDuration;
        _Handler.SetEventStartTime(start);
        _Handler.SetEventEndTime(end);
        if (now < start) {
            // Between windows: the coming start stands as the end too, so that the next entry works it out again.
            _isArrivedEarly = true;
            _Handler.SetEventStartTime(start);
            _Handler.SetEventEndTime(start);
        }
    }
    SetEnd(end);
    // The end is set before this because ShowJoinPopUp copies the current state's end into the
    // popup's arguments.
    if (isMenuUp && !_isPPStarterPopupShown && !_isArrivedEarly) _Handler.ShowJoinPopUp();
    _Handler.ResetEventVariables();
    // Returns before the clock starts, so this state leaves no countdown behind when it hands over
    // at once.
    if (_isArrivedEarly) return _Handler.TransitionToNextState(LiveOpsStates::Finished);
    StartTimerClock();
}

void PinataPartyAvailableState::OnTimerEnd() {
    _Handler.TransitionToNextState(LiveOpsStates::Finished);
}

void PinataPartyProgressState::EnterState(bool /*isGameStart*/) {
    SetEnd(_Handler.GetEventEndTime());
    StartTimerClock();
}

void PinataPartyProgressState::OnTimerEnd() {
    // A pinata in reach at the end of the window is kept for the player through Reward; otherwise
    // the party finishes.
    _Handler.TransitionToNextState(_Handler.IsAnyRewardClaimable() ? LiveOpsStates::Reward : LiveOpsStates::Finished);
    EventManager::DoFireUpdatePinataPartyButtonEvent();
}

void PinataPartyRewardState::EnterState(bool isGameStart) {
    // No end is set: CalculateNextState leads out of this state once the prizes are taken.
    _Handler.RewardReadyToBeClaim(isGameStart);
}

void PinataPartCoolDownState::EnterState(bool /*isGameStart*/) {
    SetEnd(_Handler.GetEventEndTime());
    StartTimerClock();
}

void PinataPartCoolDownState::ExitState() {
    ExitTimerClock();
    SetEnd(Now());
}

void PinataPartCoolDownState::OnTimerEnd() {
    _Handler.TransitionToNextState(LiveOpsStates::Finished);
}

// Finished rests until the next window opens; a restart meanwhile keeps the same end.

void PinataPartyFinishedState::EnterState(bool /*isGameStart*/) {
    _Handler.EventFinished();
    _hasTimeUpdated = Prefs::GetInt(keys::HasTimeUpdated, 0) == 1;
    int64_t end = _Handler.ReadTime(keys::FinishStateEndTime);
    // The stored flag marks an end already chosen for this rest. If that end passed while the game
    // was closed, it is kept, so the clock runs out and opens the window instead of waiting for
    // another.
    if (!_hasTimeUpdated && end < Now()) {
        end = _Handler.CalculateWindowStart();
        _Handler.WriteTime(keys::FinishStateEndTime, end);
        Prefs::SetInt(keys::HasTimeUpdated, 1);
        Prefs::Flush();
    }
    SetEnd(end);
    StartTimerClock();
}

void PinataPartyFinishedState::OnTimerEnd() {
    Prefs::SetInt(keys::HasTimeUpdated, 0);
    _Handler.TransitionToNextState(LiveOpsStates::Available);
}

}  // namespace tandix
