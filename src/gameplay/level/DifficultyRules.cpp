/*
 * Judges how an attempt at a level went and turns that into tier changes. After a loss,
 * DeservesMoreHelp uses CountsAsLoss to drop attempts that ended too early and MatchTime to put a
 * time on the pairs left. After a win, TierAfterWin moves the difficulty tier. No state is kept
 * between calls.
 */
#include "gameplay/level/DifficultyRules.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Math.h"
#include "platform/runtime/Saturating.h"
#include "player/record/DifficultyHelperDTO.h"

namespace tandix::DifficultyRules {
namespace {

constexpr float MostTimeLeftInALoss = 0.75f;
constexpr float TierKeptAfterLosses = 0.75f;
constexpr int StrongestHelperTier = 4;

}  // namespace

int MatchTime(int pairs) {
    const auto count = static_cast<float>(pairs);
    // One pair or none gives 0, which also keeps zero and negatives out of the logarithm; 20 pairs
    // give 20 * 1.301 = 26.02, so 27.
    return pairs <= 1 ? 0 : CeilToInt(count * std::log10(count));
}

bool CountsAsLoss(const LevelOutcome& outcome) {
    return outcome.startSeconds != 0 &&
           static_cast<float>(outcome.secondsLeft) / static_cast<float>(outcome.startSeconds) <= MostTimeLeftInALoss;
}

bool DeservesMoreHelp(const DifficultyHelperDTO& config, const LevelOutcome& outcome, int gold) {
    const bool isRich = config.helperGoldThreshold != 0 && gold > config.helperGoldThreshold;
    if (!config.helperEnabled || isRich || !CountsAsLoss(outcome)) return false;
    const int64_t lossTime = int64_t{outcome.boosterSeconds} + MatchTime(outcome.pairsLeft);
    // With a threshold of 60 and a decrease of 10, two earlier losses lower the bar to 40.
    const int64_t leniency = int64_t{outcome.earlierLosses} * config.helperThresholdDecreasePerAttempt;
    return lossTime >= config.helperTierIncreaseThreshold - leniency;
}

std::optional<int> TierAfterWin(const DifficultyHelperDTO& config, const LevelOutcome& outcome, int level, int tier,
                                int helperTier) {
    if (outcome.earlierLosses > 0) {
        // Rounding up makes low tiers hold: 8 falls to 6, but 3 * 0.75 = 2.25 stays 3.
        if (!config.helperEnabled) return std::max(0, CeilToInt(static_cast<float>(tier) * TierKeptAfterLosses));
        return std::max(0, SaturatingSubtract(tier, helperTier == StrongestHelperTier ? 2 : 1));
    }
    if (level <= 1 || outcome.secondsLeft <= outcome.boosterSeconds) return std::nullopt;
    const bool isHalfLeft = int64_t{outcome.secondsLeft} * 2 > outcome.startSeconds;
    return SaturatingAdd(tier, isHalfLeft ? 2 : 1);
}

}  // namespace tandix::DifficultyRules
