// The reward controller's questions of the daily reward, which keeps their table.

#include "economy/rewards/RewardController.h"

#include "core/ControllerManager.h"
#include "liveops/daily_reward/DailyRewardController.h"

namespace tandix {

DailyReward RewardController::CalculateDailyReward(int dayIndex) const {
    return Controllers().DailyRewardController->GetAppropriateDailyReward(dayIndex);
}

}  // namespace tandix
