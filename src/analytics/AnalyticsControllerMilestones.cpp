// Events that are sent when a counter reaches certain values.

#include <climits>
#include <span>

#include <fmt/core.h>

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/AdjustController.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/ControllerManager.h"

namespace tandix {
namespace {

/// Who hears of a milestone besides the attribution service.
enum class Also { Nobody, Backend, BackendAndPublisher };

/// In days since the install, both ends included.
struct DayWindow {
    // A bound that is not named stays at the limit of int, so AnyDay admits every day, and
    // FirstWeek has no lower end.
    int first = INT_MIN;
    int last = INT_MAX;
};

constexpr DayWindow AnyDay;
constexpr DayWindow FirstWeek{.last = 7};
constexpr DayWindow Days8To20{.first = 8, .last = 20};
constexpr DayWindow FirstTwentyDays{.last = 20};

/// One event for each value, named by the prefix and the value.
struct Milestones {
    std::string_view prefix;
    // The list does not own its numbers but refers to an array that lives as long as the table
    // initialised with it. A row copied out of a shorter-lived table would be left pointing at
    // nothing.
    std::initializer_list<int> values;
    Also also = Also::Nobody;
    DayWindow window = AnyDay;
};

// Rows are checked one by one, and their windows decide which may fire. The 50th show sends
// "early_rewarded_show_50" on day 5 through the second row and on day 10 through the third; after
// day 20 it sends nothing.
const Milestones RewardedShows[] = {
    {"rewarded_show_", {5, 15}, Also::Backend},
    {"early_rewarded_show_", {32, 50, 87, 135, 196, 200}, Also::Nobody, FirstWeek},
    {"early_rewarded_show_", {50, 135, 200}, Also::Nobody, Days8To20},
};

// One level can match several rows: completing level 15 on day 3 sends both "level_complete_15"
// and "early_level_complete_15", the first to Firebase as well.
const Milestones LevelsCompleted[] = {
    {"level_complete_", {1, 2, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50, 75, 100}, Also::Backend},
    {"early_level_complete_", {15, 30, 45, 70, 90, 175}, Also::Nobody, FirstWeek},
    {"early_level_complete_", {30, 70, 175}, Also::Nobody, Days8To20},
};

const Milestones BoosterUses[] = {
    {"use_booster_", {1, 5, 10, 20, 30}, Also::Backend},
    {"use_booster_", {100, 150, 200}},
    {"early_use_booster_", {30, 50, 100, 115, 260, 300}, Also::Nobody, FirstWeek},
    {"early_use_booster_", {50, 100, 300}, Also::Nobody, Days8To20},
};

// These windows overlap, so passing 1000 on day 5 sends the d7 and the d20 event, while on day 12
// only the d20 event is left.
const Milestones GoldSpent[] = {
    {"gold_spent_d7_", {1000, 2500, 5000}, Also::Nobody, FirstWeek},
    {"gold_spent_d20_", {1000, 2500, 7000}, Also::Nobody, FirstTwentyDays},
};

const Milestones InterstitialShows[] = {{"interstitial_show_", {75, 90}, Also::BackendAndPublisher}};
const Milestones ChestsOpened[] = {{"open_chest_", {1, 5, 10, 20, 30}, Also::Backend}};
const Milestones DifficultyTiers[] = {{"difficulty_tier_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, Also::Backend}};
const Milestones HighestDifficultyTiers[] = {{"reached_difficulty_tier_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};

// The callers decide whether these still fall in the first week.
const Milestones Sessions[] = {{"sessions_d7_", {7, 18, 20, 30, 40}}};
const Milestones LevelAttempts[] = {{"level_attempts_d7_", {17, 64}}};
const Milestones MinutesPlayed[] = {{"minutes_played_d7_", {295, 1000, 1500, 1560, 2000}}};
const Milestones StarsAwarded[] = {{"stars_d7_", {2880, 14000}}};

/// Winning these levels at this many matches a second, or faster, marks a promising player.
constexpr struct {
    int level;
    float matchVelocity;
} FastWins[] = {{2, 0.453f}, {3, 0.631f}};

// The attribution service gets every milestone, under a token looked up by the full name. A
// changed prefix or value therefore changes the lookup as well as the Firebase event.
void Send(AnalyticsController& analytics, const std::string& name, Also also) {
    analytics.SendCSEvent(EventToken(name));
    if (also != Also::Nobody) analytics.FirebaseAnalyticsLogEvent(name);
    if (also == Also::BackendAndPublisher) WexaAnalytics::DebugEvent(name);
}

/// Sends every milestone above `before`, up to and including `after`.
void SendCrossed(AnalyticsController& analytics, std::span<const Milestones> table, std::int64_t before, int after) {
    const int day = analytics.GetDaysSinceInstall();
    for (const Milestones& row : table) {
        // Both ends belong to the window: day 7 is still the first week, and day 8 opens the next
        // one.
        if (day < row.window.first || day > row.window.last) continue;
        for (const int value : row.values) {
            // The lower end is left out and the upper one included, so consecutive ranges neither
            // repeat nor skip a value. Going from 900 to 2600 sends 1000 and 2500; going on from
            // 2600 to 2700 sends neither again. A total that stays the same or falls sends
            // nothing.
            if (before < value && value <= after) Send(analytics, fmt::format("{}{}", row.prefix, value), row.also);
        }
    }
}

void SendReached(AnalyticsController& analytics, std::span<const Milestones> table, int count) {
    // The range holds just the count itself: 15 gives 14 to 15, so only a milestone of exactly 15
    // fires. A count that is jumped over is missed, and one reported twice is sent twice. Widening
    // before the subtraction keeps even INT_MIN from overflowing.
    SendCrossed(analytics, table, std::int64_t{count} - 1, count);
}

}  // namespace

void AnalyticsController::SendRewardedShowCountEvent(int showCount) {
    SendReached(*this, RewardedShows, showCount);
}

void AnalyticsController::SendInterstitialShowCountEvent(int showCount) {
    SendReached(*this, InterstitialShows, showCount);
}

// ReportLevelEnd calls this for won levels only, which is what makes the level number count as a
// completion.
void AnalyticsController::SendAdjustLevelEndEvent(int level) {
    SendReached(*this, LevelsCompleted, level);
}

void AnalyticsController::SendAdjustCompleteLevelWithinThresholdEvent(int level, float matchVelocity) {
    for (const auto& fastWin : FastWins) {
        // The level must match exactly, while the speed may equal the threshold. Level 2 at 0.5
        // sends "level_2_complete_within_threshold"; level 3 at 0.5 sends nothing.
        if (level == fastWin.level && matchVelocity >= fastWin.matchVelocity) {
            Send(*this, fmt::format("level_{}_complete_within_threshold", level), Also::Backend);
        }
    }
}

void AnalyticsController::SendAdjustDifficultyTierEvent(int tier) {
    SendReached(*this, DifficultyTiers, tier);
}

void AnalyticsController::SendAdjustReachedDifficultyTierEvent(int tier) {
    SendReached(*this, HighestDifficultyTiers, tier);
}

void AnalyticsController::SendUseBoosterTotalCount(int count) {
    SendReached(*this, BoosterUses, count);
}

void AnalyticsController::SendAdjustGoldSpentEvent(int newTotal, int oldTotal) {
    // The new total comes first in this method's parameters, but SendCrossed wants the earlier
    // value first.
    SendCrossed(*this, GoldSpent, oldTotal, newTotal);
}

void AnalyticsController::SendOpenChestCount(int count) {
    SendReached(*this, ChestsOpened, count);
}

void AnalyticsController::SendSessionsWithinD7Event(int sessions) {
    SendReached(*this, Sessions, sessions);
}

void AnalyticsController::SendLevelAttemptsWithinD7Event(int attempts) {
    SendReached(*this, LevelAttempts, attempts);
}

void AnalyticsController::SendTotalUsageWithinD7(int previousUsageInMinutes, int totalUsageInMinutes) {
    // A long session can pass several marks at once: from 290 to 1010 minutes sends both the 295
    // and the 1000 event.
    SendCrossed(*this, MinutesPlayed, previousUsageInMinutes, totalUsageInMinutes);
}

void AnalyticsController::SendTotalStarsAwardedWithinD7(int previousStars, int currentStars) {
    SendCrossed(*this, StarsAwarded, previousStars, currentStars);
}

void AnalyticsController::SendAdjustLevelEvent(int level) {
    // No table is consulted for this and the two methods below; each value goes to the attribution
    // controller as it is.
    Controllers().AdjustController()->SendLevelEvent(level);
}

void AnalyticsController::SendConsecutiveDaysLoggedInEvent(int days) {
    Controllers().AdjustController()->SendConsecutiveDaysLoggedInEvent(days);
}

void AnalyticsController::SendStarTournamentEvent(int stars) {
    Controllers().AdjustController()->SendStarTournamentEvent(stars);
}

}  // namespace tandix
