#include "liveops/streak/StreakEventController.h"

#include "core/ControllerManager.h"
#include "player/record/UserController.h"

namespace tandix {

int StreakEventController::GetStreakNumber() const {
    return Controllers().UserController->GetUserWinStreakProgress();
}

}  // namespace tandix
