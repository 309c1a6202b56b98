#pragma once

#include <vector>

#include "platform/json/Json.h"

namespace tandix {

// One completed level.
struct MatchHistory {
    int matchesMade = 0;
    int timeUsed = 0;  // seconds
    int level = 0;
    int attempts = 0;
    int completeStars = 0;
    int sessionsAtFirstAttempt = 0;
    int timeInApp = 0;  // total play time at completion, seconds
    int daysSinceInstall = 0;
    int starMultiplierRvViewed = 0;  // 0 or 1

    bool operator==(const MatchHistory&) const = default;
    void Fields(json::Fields& f) {
        f("matchesMade", matchesMade);
        f("timeUsed", timeUsed);
        f("level", level);
        f("attempts", attempts);
        f("completeStars", completeStars);
        f("sessionsAtFirstAttempt", sessionsAtFirstAttempt);
        f("timeInApp", timeInApp);
        f("daysSinceInstall", daysSinceInstall);
        f("starMultiplierRvViewed", starMultiplierRvViewed);
    }
};

// One purchase.
struct SpendHistory {
    int date = 0;         // server UTC, unix seconds
    int amountSpent = 0;  // US cents

    SpendHistory() = default;
    SpendHistory(int date, float dollars);

    bool operator==(const SpendHistory&) const = default;
    void Fields(json::Fields& f) { f("date", date)("amountSpent", amountSpent); }
};

// The player's recent activity, for analytics, support, the profile and the decision models.
// Every list is ordered newest first.
struct PlayerStatsDTO {
    int tournamentsEntered = 0;
    int totalTournamentStars = 0;
    int tournamentWins = 0;
    std::vector<int> tournamentPlacements;  // at most 10
    int teamTournamentWins = 0;
    std::vector<int> teamTournamentPlacements;
    std::vector<MatchHistory> matchHistories;  // at most 10
    int playerLevel = 0;
    int playTime = 0;  // seconds
    int goldTrophies = 0;
    int silverTrophies = 0;
    int bronzeTrophies = 0;
    std::vector<SpendHistory> SpendHistories;  // the last 90 days

    // Amounts are US dollars. Reading a total also trims the history.
    void OnMoneySpent(int date, float amountSpent);
    void TrimSpendHistoryToLast90Days();
    float GetLast30DaysSpendTotal();
    float GetLast90DaysMonthlySpend();

    void OnTournamentEnded(int rank, int stars);
    float GetAverageTournamentStars() const;
    float GetAverageTournamentPlacement() const;

    void OnLevelCompleted(int matchesMade, int timeUsed, int level, int earnedStars, int attempts, int daysSinceInstall,
                          int totalPlayTime, int sessionsAtFirstAttempt);
    void OnStarRvViewed(int level);
    float GetMatchesPerSecond() const;

    // These read the newest entry of that level, and answer 0 when there is none.
    int GetRvStarMultiplierWatchedForLevel(int level) const;
    float GetLevelMatchVelocity(int level) const;
    int GetLevelAttempts(int level) const;
    int GetLevelCompleteStars(int level) const;
    int GetSessionsAtLevelStart(int level) const;
    int GetTimeInAppAtLevelComplete(int level) const;
    int GetDaysSinceInstallWhenCompletingLevel(int level) const;

    bool operator==(const PlayerStatsDTO&) const = default;
    void Fields(json::Fields& f) {
        f("tournamentsEntered", tournamentsEntered);
        f("totalTournamentStars", totalTournamentStars);
        f("tournamentWins", tournamentWins);
        f("tournamentPlacements", tournamentPlacements);
        f("teamTournamentWins", teamTournamentWins);
        f("teamTournamentPlacements", teamTournamentPlacements);
        f("matchHistories", matchHistories);
        f("playerLevel", playerLevel);
        f("playTime", playTime);
        f("goldTrophies", goldTrophies);
        f("silverTrophies", silverTrophies);
        f("bronzeTrophies", bronzeTrophies);
        f("SpendHistories", SpendHistories);
    }
};

}  // namespace tandix
