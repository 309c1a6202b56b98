/*
 * Polls the server clock on each tick. `SetEnd` belongs before `StartTimerClock`: with the end
 * still 0, the first tick already runs `OnTimerEnd`.
 */
#include "liveops/common/TimedLiveOpsState.h"

#include <algorithm>
#include <climits>

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"

namespace tandix {

int64_t TimedLiveOpsState::Now() {
    return Controllers().TimeController->GetServerUTCTimestamp();
}

void TimedLiveOpsState::Tick() {
    // Runs again on every later tick until the state unsubscribes or the end moves.
    if (Now() >= _StateEndTime) OnTimerEnd();
}

void TimedLiveOpsState::StartTimerClock() {
    const ControllerManager* registry = ControllerManager::Instance();
    if (!registry || !registry->ClockController || _timerSubscribtionBool) return;
    registry->ClockController->SubscribeIt(this);
    _timerSubscribtionBool = true;
}

void TimedLiveOpsState::ExitTimerClock() {
    if (!_timerSubscribtionBool) return;
    if (const ControllerManager* registry = ControllerManager::Instance(); registry && registry->ClockController)
        registry->ClockController->UnSubscribeIt(this);
    _timerSubscribtionBool = false;
}

void TimedLiveOpsState::SetEnd(int64_t end) {
    _StateEndTime = end;
    // The countdown itself uses the whole value; here 3,000,000,000 becomes 2,147,483,647.
    EndTimeStamp = static_cast<int>(std::clamp<int64_t>(end, INT32_MIN, INT32_MAX));
}

}  // namespace tandix
