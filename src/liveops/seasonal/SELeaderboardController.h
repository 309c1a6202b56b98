#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "liveops/seasonal/SeasonalEventConfig.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Component.h"

namespace tandix {

struct ClaimStickerRewardResponseDTO;

/// The player's standing in the seasonal event, judged against the run's leaderboard tiers alone: each tier is a
/// top share of players with a score target at several hours into the run, blended between the two hour columns
/// around the time asked. After a run the same comparison picks the final tier, whose reward is claimed once; a
/// reward with stickers is claimed through the backend.
class SELeaderboardController : public Object {
public:
    static constexpr float inProgressTierValue = 0.5f;

    /// Null for a tier number without a tier. The map is built at the first question and kept for the process.
    const SELeaderboardTier* GetLeaderboardTier(int tier);
    int GetLeaderboardTiersCount();
    /// Whole hours from the run's start to the earlier of now and its end.
    int GetHoursIntoEvent() const;
    int GetLeaderboardScore() const;
    /// The top share shown while the run is on, 1 to 100.
    int GetPercentToDisplay();
    /// The best tier whose share covers the shown one, from 1; -1 for none.
    int GetTierAchieved();
    /// 0 above the player's tier, `inProgressTierValue` at it, 1 below it.
    float GetProgressInTier(int tier);
    /// The final tier of the player's last run, or null.
    const SELeaderboardTier* GetAndroidLeaderboardTier() const;
    const SELeaderboardTier* GetFinalLeaderboardTier() const { return GetAndroidLeaderboardTier(); }
    const SELeaderboardTier* GetLeaderboardTierByExactRequirements() const;
    const SELeaderboardTier* GetLeaderboardTierWithProgressionLerp() const;

    /// Offers the final reward of an ended run once the clock is set; a run without one is marked dealt with.
    void CheckForLeaderboardRewards();
    void OnClaimedLeaderboardRewards(bool success, int tier);
    /// Grants at once without stickers; otherwise only once the backend answers 0. `callback` tells the outcome.
    void ClaimLeaderboardReward(const std::string& eventId, const SeasonalEventReward& reward, Callback<bool> callback);

private:
    void BuildLeaderboardTierMap();
    static const SELeaderboardTier* FinalTierOfLastRun(bool progressive);
    void OnClaimStickerRewardResponse(const ClaimStickerRewardResponseDTO& response);

    std::optional<std::map<int, SELeaderboardTier>> tierMap;
    bool _isShowingRewards = false;
    std::vector<std::shared_ptr<struct PopupArgs>> _rewardsPopups;  // the final reward's, as asked for
    std::optional<SeasonalEventReward> _pendingRewardClaim;
    std::string _pendingEventId;
    Callback<bool> _pendingRewardClaimCallback;
};

}  // namespace tandix
