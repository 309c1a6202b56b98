/*
 * Checks the difficulty rules as plain functions of numbers, with no scene or player behind them.
 * One test covers the tier that follows a win, the other whether a lost level earns more help.
 */
#include "gameplay/level/DifficultyRules.h"

#include <gtest/gtest.h>

#include "player/record/DifficultyHelperDTO.h"

namespace tandix {

// A win without losses raises the tier by two or one, a win after losses lowers it by one, or by
// two at helper tier 4, and nullopt means that no new tier is given. With 40 seconds left of which
// 60 came from boosters, nothing of the level's own time remains, so the tier is not touched.
TEST(DifficultyRules, TheTierFollowsHowALevelWasWon) {
    const struct {
        const char* what;
        bool helperEnabled;
        int level, secondsLeft, boosterSeconds, earlierLosses, tier, helperTier;
        std::optional<int> expected;
    } cases[] = {
        {"more than half the time left", false, 5, 70, 0, 0, 3, 0, 5},
        {"exactly half left", false, 5, 50, 0, 0, 3, 0, 4},
        {"only booster time left", false, 5, 40, 60, 0, 3, 0, std::nullopt},
        {"the first level", false, 1, 70, 0, 0, 3, 0, std::nullopt},
        {"after losses", false, 5, 70, 0, 2, 5, 0, 4},
        {"after losses, with some help", true, 5, 70, 0, 1, 5, 3, 4},
        {"after losses, with all the help", true, 5, 70, 0, 1, 5, 4, 3},
        {"never below zero", true, 5, 70, 0, 1, 1, 4, 0},
    };
    for (const auto& c : cases) {
        // The fourth value is pairsLeft, zero because the level was won.
        const LevelOutcome outcome{100, c.secondsLeft, c.boosterSeconds, 0, c.earlierLosses};
        EXPECT_EQ(
            DifficultyRules::TierAfterWin({.helperEnabled = c.helperEnabled}, outcome, c.level, c.tier, c.helperTier),
            c.expected)
            << c.what;
    }
}

TEST(DifficultyRules, HelpComesToAPoorPlayerWhoLostByFar) {
    const DifficultyHelperDTO config{.helperEnabled = true};
    const LevelOutcome farLoss{.startSeconds = 100, .boosterSeconds = 10, .pairsLeft = 20};
    EXPECT_EQ(DifficultyRules::MatchTime(20), 27);
    EXPECT_EQ(DifficultyRules::MatchTime(10), 10);
    // The last argument has an inclusive limit: 100 still gets help, 101 does not.
    EXPECT_TRUE(DifficultyRules::DeservesMoreHelp(config, farLoss, 100));
    EXPECT_FALSE(DifficultyRules::DeservesMoreHelp(config, farLoss, 101));
    EXPECT_FALSE(DifficultyRules::DeservesMoreHelp({}, farLoss, 0));
    EXPECT_FALSE(
        DifficultyRules::DeservesMoreHelp(config, {.startSeconds = 100, .secondsLeft = 80, .pairsLeft = 70}, 0));
    // The same loss without booster time is not enough by itself; one earlier loss, as in the next
    // check, tips it.
    EXPECT_FALSE(DifficultyRules::DeservesMoreHelp(config, {.startSeconds = 100, .pairsLeft = 20}, 0));
    EXPECT_TRUE(
        DifficultyRules::DeservesMoreHelp(config, {.startSeconds = 100, .pairsLeft = 20, .earlierLosses = 1}, 0));
}

}  // namespace tandix
