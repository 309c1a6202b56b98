#pragma once

#include <optional>

namespace tandix {

struct DifficultyHelperDTO;

/// How a level stood when it was won, lost or left.
struct LevelOutcome {
    int startSeconds = 0;
    int secondsLeft = 0;
    int boosterSeconds = 0;  // what the boosters are reckoned to have saved
    int pairsLeft = 0;
    int earlierLosses = 0;  // of this level
};

/// The rules by which the game adapts to the player. The caller caps the tiers.
namespace DifficultyRules {

/// An estimate of the seconds needed to match that many pairs.
int MatchTime(int pairs);
/// Only an attempt that used a quarter of its time says something about the player.
bool CountsAsLoss(const LevelOutcome& outcome);
/// Whether this loss raises the helper tier.
bool DeservesMoreHelp(const DifficultyHelperDTO& config, const LevelOutcome& outcome, int gold);
/// The new difficulty tier, or nothing when it stays.
std::optional<int> TierAfterWin(const DifficultyHelperDTO& config, const LevelOutcome& outcome, int level, int tier,
                                int helperTier);

}  // namespace DifficultyRules
}  // namespace tandix
