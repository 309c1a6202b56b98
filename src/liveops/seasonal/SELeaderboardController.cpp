/*
 * Turns a score into a top share of players and a tier, and hands out the reward of the final
 * tier. While a run is on, the share is worked out from the tier targets at the current hour, and
 * the achieved tier and the progress in a tier both follow from that share. The final tier is
 * instead judged from the player's progress record. CheckForLeaderboardRewards offers its reward
 * in a popup, and ClaimLeaderboardReward grants it, directly or after an answer from the backend,
 * with one backend claim pending at a time.
 */
#include "liveops/seasonal/SELeaderboardController.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "economy/rewards/RewardController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventRewardPopupArgs.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Math.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/RankingRecords.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/profile/ProfileController.h"
#include "player/record/UserController.h"
#include "player/sync/SyncGate.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

SeasonalEventController& Seasonal() {
    return *Controllers().SeasonalEventController;
}

const SeasonalEventProgressDTO* Progress() {
    return Controllers().UserController->GetSeasonalEventProgress();
}

}  // namespace

// The tiers

void SELeaderboardController::BuildLeaderboardTierMap() {
    tierMap.emplace();
    // If two tiers carry the same number, emplace keeps the first.
    for (const SELeaderboardTier& tier : Seasonal().GetLeaderboardTiers()) tierMap->emplace(tier.tier, tier);
}

const SELeaderboardTier* SELeaderboardController::GetLeaderboardTier(int tier) {
    if (!tierMap) BuildLeaderboardTierMap();
    const auto found = tierMap->find(tier);
    return found == tierMap->end() ? nullptr : &found->second;
}

int SELeaderboardController::GetLeaderboardTiersCount() {
    if (!tierMap) BuildLeaderboardTierMap();
    return static_cast<int>(tierMap->size());
}

int SELeaderboardController::GetHoursIntoEvent() const {
    const SeasonalEventController& event = Seasonal();
    const int until = std::min(ServerNow(), event.GetEventEndTimestamp());
    // Widened to 64 bits before subtracting; the division drops a part hour, so 5399 seconds in
    // counts as 1.
    return static_cast<int>((std::int64_t{until} - event.GetEventStartTimestamp()) / 3600);
}

int SELeaderboardController::GetLeaderboardScore() const {
    const SeasonalEventProgressDTO* progress = Progress();
    return progress ? progress->leaderboardScore : 0;
}

int SELeaderboardController::GetPercentToDisplay() {
    const int count = GetLeaderboardTiersCount();
    const SELeaderboardTier* first = GetLeaderboardTier(1);
    if (!first) return 100;
    // Tier 1's hours choose the column for all tiers, so their requirements have to be laid out
    // alike.
    const LeaderboardColumn column = FindLeaderboardColumn(GetHoursIntoEvent(), first->targetRequirements);
    const float score = static_cast<float>(GetLeaderboardScore());
    float previousTarget = 0;
    int previousPercent = 100;
    // Goes from the best tier down and stops at the first target the score reaches, which relies
    // on targets falling as the number rises. Numbers are tried from 1 to the size of the map, so
    // they have to run on without gaps for the last tier to be reached.
    for (int t = 1; t <= count; ++t) {
        const SELeaderboardTier* tier = GetLeaderboardTier(t);
        if (!tier) continue;
        const float target = LeaderboardTarget(*tier, column);
        if (score >= target) {
            if (t == 1) return 1;
            // Blends between this tier's share and the better one's by how far the score has come.
            // With targets 1000 and 600 for the top 1 and top 5, a score of 700 gives g = 0.25 and
            // 5 + 0.25 * (1 - 5) = 4.
            const float gap = previousTarget - target;
            const float g = gap == 0 ? 0.0f : std::clamp((score - target) / gap, 0.0f, 1.0f);
            const float percent =
                static_cast<float>(tier->topPercent) + g * static_cast<float>(previousPercent - tier->topPercent);
            const int shown = RoundToInt(percent);
            // The better tier's share is not shown before its target is met. In the example above,
            // 980 gives 1.2, which rounds to 1 and is shown as 2.
            return shown == previousPercent ? previousPercent + 1 : shown;
        }
        previousTarget = target;
        previousPercent = tier->topPercent;
    }
    return 100;
}

int SELeaderboardController::GetTierAchieved() {
    const int percent = GetPercentToDisplay();
    for (int t = 1; t <= GetLeaderboardTiersCount(); ++t) {
        // With shares of 1, 5 and 10, a shown 4 passes over tier 1 and gives tier 2.
        if (const SELeaderboardTier* tier = GetLeaderboardTier(t); tier && tier->topPercent >= percent) return t;
    }
    return -1;
}

float SELeaderboardController::GetProgressInTier(int tier) {
    const int percent = GetPercentToDisplay();
    bool reachedBefore = false;
    for (int t = 1; t <= GetLeaderboardTiersCount(); ++t) {
        const SELeaderboardTier* current = GetLeaderboardTier(t);
        if (!current) continue;
        if (t == tier) {
            // With the same shares and a shown 4, tier 1 gives 0, tier 2 gives 0.5 and tier 3
            // gives 1, because tier 2 was already covered on the way.
            if (current->topPercent < percent) return 0;
            return reachedBefore ? 1.0f : inProgressTierValue;
        }
        if (current->topPercent >= percent) reachedBefore = true;
    }
    return 0;
}

// The final tier

const SELeaderboardTier* SELeaderboardController::GetAndroidLeaderboardTier() const {
    const std::shared_ptr<SeasonalEventLeaderboardConfig>& config =
        Controllers().ConfigController->SeasonalEventLeaderboardConfig;
    if (!config) return GetLeaderboardTierByExactRequirements();
    const SELeaderboardTier* tier = config->enableProgressiveTierAlgorithm ? GetLeaderboardTierWithProgressionLerp()
                                                                           : GetLeaderboardTierByExactRequirements();
    if (!tier) Log::Error("Failed to get leaderboard tier");
    return tier;
}

// Judged at the hour of the last availability check while the run was on; 0 hours gives nothing.
const SELeaderboardTier* SELeaderboardController::GetLeaderboardTierByExactRequirements() const {
    return FinalTierOfLastRun(false);
}

const SELeaderboardTier* SELeaderboardController::GetLeaderboardTierWithProgressionLerp() const {
    return FinalTierOfLastRun(true);
}

const SELeaderboardTier* SELeaderboardController::FinalTierOfLastRun(bool progressive) {
    const SeasonalEventProgressDTO* progress = Progress();
    if (!progress || progress->eventConfigID.empty()) return nullptr;
    // Looked up by the id in the record, not by the event now on, so a finished run can still be
    // judged.
    const SeasonalEventConfig* config = Seasonal().FindConfig(progress->eventConfigID);
    return config ? config->FinalLeaderboardTier(progress->leaderboardScore, progress->eventDurationHours, progressive)
                  : nullptr;
}

// The final reward

void SELeaderboardController::CheckForLeaderboardRewards() {
    // A popup that the queue let go unshown, with the scene it was asked in, never calls back: it shows nothing.
    const auto isPending = [](const PopupController::Record& record) { return Popups().IsPending(record); };
    if (_isShowingRewards && !_rewardsPopups.empty() && std::ranges::none_of(_rewardsPopups, isPending))
        _isShowingRewards = false;
    if (!Seasonal().HasEventLeaderboardRewards() || !Controllers().TimeController->IsSynced || _isShowingRewards)
        return;
    // Set before the popup is requested, so a call that re-enters meanwhile stops at the check
    // above. The list is still empty then, which keeps the reset at the top from clearing the
    // flag.
    _isShowingRewards = true;
    _rewardsPopups.clear();
    const SELeaderboardTier* tier = GetAndroidLeaderboardTier();
    if (tier && tier->reward) {
        SeasonalEventRewardPopupArgs args;
        args.RewardIndex = -1;
        args.Reward = *tier->reward;
        args.Type = SERewardType::Leaderboard;
        args.Tier = *tier;
        args.OnClaimLeaderboardReward = {this, &SELeaderboardController::OnClaimedLeaderboardRewards};
        _rewardsPopups = Popups().CollectRequests([&] { Popups().ShowSeasonalEventRewardPopup(std::move(args)); });
        return;
    }
    // No popup will call back on this path, so the outcome is reported and the flag released here.
    Seasonal().OnLeaderboardRewardsClaimed(true, 0);
    _isShowingRewards = false;
}

void SELeaderboardController::OnClaimedLeaderboardRewards(bool success, int tier) {
    // Released after a failure too, so that a later check can offer the reward again.
    _isShowingRewards = false;
    Seasonal().OnLeaderboardRewardsClaimed(success, tier);
}

void SELeaderboardController::ClaimLeaderboardReward(const std::string& eventId, const SeasonalEventReward& reward,
                                                     Callback<bool> callback) {
    const std::vector<std::string> stickers = reward.StickerIDs();
    if (stickers.empty()) {
        Controllers().RewardController->ClaimSeasonalEventReward("leaderboard" + eventId, reward, false);
        return callback(true);
    }
    if (_pendingRewardClaim) return callback(false);  // one claim at a time
    // Kept in members because the response carries neither the reward, the event id nor the
    // callback.
    _pendingRewardClaim = reward;
    _pendingEventId = eventId;
    _pendingRewardClaimCallback = std::move(callback);
    // The backend pays the tier of the run as its copy of the record holds it, which the menu's sync may not have
    // brought up to date since the run's last level. A failed sync still lets the claim go: the backend decides.
    const Action send{this, [this, eventId, stickers] {
                          // The id and stickers are captured by value, since this may run after
                          // the caller's references are gone.
                          Controllers().NetworkController->ClaimStickerRewardRequest(
                              eventId, stickers, {this, &SELeaderboardController::OnClaimStickerRewardResponse});
                      }};
    WhenFullySynced(send, send);
}

void SELeaderboardController::OnClaimStickerRewardResponse(const ClaimStickerRewardResponseDTO& response) {
    Controllers().SupportLogController->Log(
        fmt::format("OnClaimStickerReward Code -> {}", static_cast<int>(response.serverReturnCode)),
        "SELeaderboardController");
    // Both slots are emptied before the callback runs, so it may start a new claim at once, and a
    // second response finds no reward and stops. A failed answer grants nothing and leaves the way
    // open for another try.
    const Callback<bool> callback = std::exchange(_pendingRewardClaimCallback, {});
    const std::optional<SeasonalEventReward> reward = std::exchange(_pendingRewardClaim, std::nullopt);
    if (!reward) return;
    if (!response.IsOk()) return callback(false);
    Controllers().RewardController->ClaimSeasonalEventReward("leaderboard" + _pendingEventId, *reward, false);
    Controllers().UserController->SetUnMintedStickers(response.unmintedStickers);
    Controllers().ProfileController->BuildStickerData();
    callback(true);
}

}  // namespace tandix
