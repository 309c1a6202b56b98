#include "player/record/PlayTimeController.h"

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "platform/runtime/Saturating.h"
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
    _sessionStartTimestamp = Controllers().TimeController->GetServerUTCTimestamp();
}

void PlayTimeController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        _sessionStartTimestamp = Controllers().TimeController->GetServerUTCTimestamp();
    } else {
        Controllers().UserController->SetTotalPlayTime(GetCurrentTotalPlayTime());
        _sessionStartTimestamp.reset();
    }
}

}  // namespace tandix
