#include "ranking/tournament/TournamentController.h"

#include "core/ControllerManager.h"
#include "player/record/UserController.h"

namespace tandix {

bool TournamentController::IsUserAvailableToJoinTournament() const {
    return Controllers().UserController->GetUserLevel() > LastLockedLevel;
}

}  // namespace tandix
