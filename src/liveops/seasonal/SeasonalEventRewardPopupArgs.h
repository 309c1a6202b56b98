#pragma once

#include "liveops/seasonal/SeasonalEventConfig.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

enum class SERewardType { EventReward, Leaderboard };

/// A reward of the seasonal event to claim: a reached tier's, or the final leaderboard reward of a run.
struct SeasonalEventRewardPopupArgs : PopupArgs {
    int RewardIndex = 0;  // tier index; -1 for a leaderboard reward
    SeasonalEventReward Reward;
    Callback<int, bool> OnClaimReward;  // (index, doubled)
    SERewardType Type = SERewardType::EventReward;
    SELeaderboardTier Tier;
    Callback<bool, int> OnClaimLeaderboardReward;  // (success, tier number)
};

}  // namespace tandix
