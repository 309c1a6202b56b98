// The reward controller's questions of the pass, which keeps their table.

#include "economy/rewards/RewardController.h"

#include "core/ControllerManager.h"
#include "events/battle_pass/BattlePassController.h"

namespace tandix {

// The index is passed on as it came, so the pass controller alone decides what an index outside
// its table yields.
ItemRewards RewardController::CalculateBattlePassFreeReward(int rewardIndex) const {
    return Controllers().BattlePassController->GetAppropriateBattlePassFreeReward(rewardIndex);
}

ItemRewards RewardController::CalculateBattlePassPremiumReward(int rewardIndex) const {
    return Controllers().BattlePassController->GetAppropriateBattlePassPremiumReward(rewardIndex);
}

// Like the two above, it looks the controller up at each call, so the pass controller must exist
// by then.
ItemRewards RewardController::CalculateBattlePassBonusBankReward() const {
    return Controllers().BattlePassController->GetBattlePassBonusBankReward();
}

}  // namespace tandix
