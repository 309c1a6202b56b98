/*
 * Keeps a player's purchases, tournament results and completed levels, and works out averages and
 * per-level figures from them. New entries go to the front of each list, and the readers rely on
 * that order: the spend totals stop at the first purchase that is too old, and a level lookup
 * takes the first match. Tournament placements and levels are cut to the last ten, while purchases
 * are trimmed by age whenever they are added to or totalled.
 */
#include "player/record/PlayerStatsDTO.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/time/Calendar.h"
#include "core/time/TimeController.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Saturating.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr std::size_t kRecentEntries = 10;
constexpr int kDaysPerMonth = 30;
constexpr int kMonthsOfSpendHistory = 3;
constexpr float kCentsPerDollar = 100;

// The largest span asked for here, 90 days, is 7,776,000 seconds, which fits an int.
int DaysAgo(int days) {
    return SaturatingSubtract(Controllers().TimeController->GetServerUTCTimestamp(), days * SecondsPerDay);
}

// The eleventh entry, the oldest, falls off the end.
template <class Entry>
void PushRecent(std::vector<Entry>& list, const Entry& entry) {
    list.insert(list.begin(), entry);
    if (list.size() > kRecentEntries) list.resize(kRecentEntries);
}

// Adds up in 64 bits, so that a few large int entries cannot overflow the sum.
template <class List, class Field = std::identity>
std::int64_t Sum(const List& list, Field field = {}) {
    std::int64_t sum = 0;
    for (const auto& entry : list) sum += std::invoke(field, entry);
    return sum;
}

// 0 when the divisor is 0.
float Ratio(std::int64_t dividend, std::int64_t divisor) {
    return divisor == 0 ? 0 : static_cast<float>(dividend) / static_cast<float>(divisor);
}

// All zeros when the level has no entry.
MatchHistory NewestOf(const std::vector<MatchHistory>& histories, int level) {
    // The newest entry comes first, so a level completed twice yields its latest result.
    const auto entry = std::ranges::find(histories, level, &MatchHistory::level);
    return entry != histories.end() ? *entry : MatchHistory{};
}

}  // namespace

// Money is kept in whole cents. Rounding keeps 4.99 at 499 even if the float product falls just
// short of it.
SpendHistory::SpendHistory(int date, float dollars) : date(date), amountSpent(RoundToInt(dollars * kCentsPerDollar)) {}

// Trimming comes first, so the new purchase is not tested until the next trim.
void PlayerStatsDTO::OnMoneySpent(int date, float amountSpent) {
    TrimSpendHistoryToLast90Days();
    SpendHistories.insert(SpendHistories.begin(), SpendHistory(date, amountSpent));
}

void PlayerStatsDTO::TrimSpendHistoryToLast90Days() {
    // Without the controllers there is no clock to measure age by, so the list is left alone.
    if (!ControllerManager::Instance()) return;
    const int oldestKept = DaysAgo(kMonthsOfSpendHistory * kDaysPerMonth);
    while (!SpendHistories.empty()) {
        const SpendHistory& oldest = SpendHistories.back();
        // A purchase exactly 90 days old is kept. An entry without a positive amount is dropped
        // only once it is the last in the list.
        if (oldest.date >= oldestKept && oldest.amountSpent > 0) break;
        SpendHistories.pop_back();
    }
}

float PlayerStatsDTO::GetLast30DaysSpendTotal() {
    TrimSpendHistoryToLast90Days();
    const int oldestCounted = DaysAgo(kDaysPerMonth);
    std::int64_t cents = 0;
    for (const SpendHistory& purchase : SpendHistories) {
        // Everything behind this entry is older still.
        if (purchase.date < oldestCounted) break;
        cents += purchase.amountSpent;
    }
    return static_cast<float>(cents) / kCentsPerDollar;
}

float PlayerStatsDTO::GetLast90DaysMonthlySpend() {
    TrimSpendHistoryToLast90Days();
    const int days = SaturatingSubtract(Controllers().TimeController->GetPassedDaysUntilNow(),
                                        Controllers().UserController->GetRegisterDay());
    // The divisor is the player's age in months, held between 1 and 3. For 30 dollars spent, a
    // player registered 45 days ago gets 30 / 1.5 = 20 a month, one registered 5 days ago gets 30,
    // and one registered 200 days ago gets 10.
    const float months = std::clamp(Ratio(days, kDaysPerMonth), 1.0f, float{kMonthsOfSpendHistory});
    return static_cast<float>(Sum(SpendHistories, &SpendHistory::amountSpent)) / kCentsPerDollar / months;
}

// Stars add up over the whole record, but placements only over the last ten tournaments, so the
// two averages cover different spans. The number of tournaments entered is not raised here.
void PlayerStatsDTO::OnTournamentEnded(int rank, int stars) {
    totalTournamentStars = SaturatingAdd(totalTournamentStars, stars);
    if (rank == 1) tournamentWins = SaturatingAdd(tournamentWins, 1);
    PushRecent(tournamentPlacements, rank);
}

float PlayerStatsDTO::GetAverageTournamentStars() const {
    return Ratio(totalTournamentStars, tournamentsEntered);
}

float PlayerStatsDTO::GetAverageTournamentPlacement() const {
    return Ratio(Sum(tournamentPlacements), std::ssize(tournamentPlacements));
}

void PlayerStatsDTO::OnLevelCompleted(int matchesMade, int timeUsed, int level, int earnedStars, int attempts,
                                      int daysSinceInstall, int totalPlayTime, int sessionsAtFirstAttempt) {
    // Completing a level again adds a second entry rather than replacing the first, and so uses up
    // another of the ten places.
    PushRecent(matchHistories, {.matchesMade = matchesMade,
                                .timeUsed = timeUsed,
                                .level = level,
                                .attempts = attempts,
                                .completeStars = earnedStars,
                                .sessionsAtFirstAttempt = sessionsAtFirstAttempt,
                                .timeInApp = totalPlayTime,
                                .daysSinceInstall = daysSinceInstall});
}

// Marks every kept entry of the level, and does nothing when there is none, so the level's
// completion has to be recorded first.
void PlayerStatsDTO::OnStarRvViewed(int level) {
    for (MatchHistory& entry : matchHistories) {
        if (entry.level == level) entry.starMultiplierRvViewed = 1;
    }
}

float PlayerStatsDTO::GetMatchesPerSecond() const {
    // Divides the totals, so long levels weigh more: 30 matches in 60 seconds and 30 in 20 give 60
    // / 80 = 0.75, not the mean of 0.5 and 1.5.
    return Ratio(Sum(matchHistories, &MatchHistory::matchesMade), Sum(matchHistories, &MatchHistory::timeUsed));
}

int PlayerStatsDTO::GetRvStarMultiplierWatchedForLevel(int level) const {
    return NewestOf(matchHistories, level).starMultiplierRvViewed;
}

float PlayerStatsDTO::GetLevelMatchVelocity(int level) const {
    const MatchHistory entry = NewestOf(matchHistories, level);
    // A level without an entry has a time of 0, which Ratio turns into 0.
    return Ratio(entry.matchesMade, entry.timeUsed);
}

// As with the getters below, 0 can also mean that the level is not among the last ten completions.
int PlayerStatsDTO::GetLevelAttempts(int level) const {
    return NewestOf(matchHistories, level).attempts;
}

int PlayerStatsDTO::GetLevelCompleteStars(int level) const {
    return NewestOf(matchHistories, level).completeStars;
}

int PlayerStatsDTO::GetSessionsAtLevelStart(int level) const {
    return NewestOf(matchHistories, level).sessionsAtFirstAttempt;
}

int PlayerStatsDTO::GetTimeInAppAtLevelComplete(int level) const {
    return NewestOf(matchHistories, level).timeInApp;
}

int PlayerStatsDTO::GetDaysSinceInstallWhenCompletingLevel(int level) const {
    return NewestOf(matchHistories, level).daysSinceInstall;
}

}  // namespace tandix
