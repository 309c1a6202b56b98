// The reward controller's questions of the endless treasure, which keeps their table.

#include "economy/rewards/RewardController.h"

#include "core/ControllerManager.h"
#include "events/endless_treasure/EndlessTreasureController.h"

namespace tandix {

EndlessTreasureReward RewardController::CalculateEndlessTreasureReward(int rewardIndex) const {
    return Controllers().EndlessTreasureController->GetAppropriateEndlessTreasureReward(rewardIndex);
}

}  // namespace tandix
