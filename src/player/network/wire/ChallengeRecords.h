#pragma once

#include <vector>

#include "platform/json/Json.h"

namespace tandix {

enum class DailyChallengeCompletion { None, Completed, SameDayCompleted };

struct DayChallengeRecord {
    int day = 0;  // 1 to 31
    DailyChallengeCompletion status = DailyChallengeCompletion::None;
    int difficulty = 0;  // fixed when the day is first started
    int attempts = 0;    // finished tries, won or lost

    bool operator==(const DayChallengeRecord&) const = default;
    void Fields(json::Fields& f) {
        f("day", day);
        f("status", status);
        f("difficulty", difficulty);
        f("attempts", attempts);
    }
};

struct MonthChallengeRecord {
    int month = 0;  // 1 to 12
    int year = 0;
    int nextDifficulty = 0;                        // 0 to 10, for the next day started
    std::vector<DayChallengeRecord> dailyRecords;  // in the order first started

    bool operator==(const MonthChallengeRecord&) const = default;
    void Fields(json::Fields& f) {
        f("month", month);
        f("year", year);
        f("nextDifficulty", nextDifficulty);
        f("dailyRecords", dailyRecords);
    }
};

struct TrophyRecord {
    int month = 0;  // 1 to 12
    int year = 0;
    int completionCount = 0;

    bool operator==(const TrophyRecord&) const = default;
    void Fields(json::Fields& f) { f("month", month)("year", year)("completionCount", completionCount); }
};

}  // namespace tandix
