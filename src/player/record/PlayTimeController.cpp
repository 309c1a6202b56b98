/*
 * Times the current session as the server clock's distance from a start mark, and adds it to the
 * stored total when focus is lost. The device's uptime is noted beside the mark, so that the mark
 * can be moved when the server clock is corrected.
 */
#include "player/record/PlayTimeController.h"

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "platform/runtime/Saturating.h"
#include "platform/runtime/WallClock.h"
#include "player/record/UserController.h"

namespace tandix {

int PlayTimeController::GetCurrentSessionPlayTime() const {
    if (!_sessionStartTimestamp) return 0;
    return SaturatingSubtract(Controllers().TimeController->GetServerUTCTimestamp(), *_sessionStartTimestamp);
}

int PlayTimeController::GetCurrentTotalPlayTime() const {
    return SaturatingAdd(GetCurrentSessionPlayTime(), Controllers().UserController->GetTotalPlayTime());
}

void PlayTimeController::OnStart() {
    // Added before the session starts, so that a later sync can move its start mark.
    Controllers().TimeController->OnTimeSynced.Add(this, &PlayTimeController::OnTimeSynced);
    StartSession();
}

void PlayTimeController::StartSession() {
    _sessionStartTimestamp = Controllers().TimeController->GetServerUTCTimestamp();
    _sessionStartUptime = WallClock::UptimeMilliseconds();
}

// Until the backend first answers, the server clock is the device's, which may be hours off. The session keeps the
// time it has lasted, not the jump.
void PlayTimeController::OnTimeSynced() {
    // Out of focus there is no mark to move; the next StartSession reads the synced clock itself.
    if (!_sessionStartTimestamp) return;
    // If 40 seconds have passed and the clock jumps from 1040 to 5000, the mark moves from 1000 to
    // 4960 and the session still lasts 40.
    const auto lasted = static_cast<int>((WallClock::UptimeMilliseconds() - _sessionStartUptime) / 1000);
    _sessionStartTimestamp = SaturatingSubtract(Controllers().TimeController->GetServerUTCTimestamp(), lasted);
}

void PlayTimeController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        StartSession();
    } else {
        // The total must be stored before the mark is cleared, since without a mark the session
        // counts as 0.
        Controllers().UserController->SetTotalPlayTime(GetCurrentTotalPlayTime());
        _sessionStartTimestamp.reset();
    }
}

}  // namespace tandix
