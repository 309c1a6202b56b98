#include "liveops/daily_challenge/DailyChallengeController.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/ControllerManager.h"
#include "core/time/Calendar.h"
#include "player/record/UserController.h"

namespace tandix {

const DayChallengeRecord* DailyChallengeController::GetDayRecord(const DateTime& date) const {
    for (const MonthChallengeRecord& month : Controllers().UserController->GetMonthlyChallengeRecords()) {
        if (month.year != date.year || month.month != date.month) continue;
        const auto day = std::ranges::find(month.dailyRecords, date.day, &DayChallengeRecord::day);
        return day == month.dailyRecords.end() ? nullptr : &*day;
    }
    return nullptr;
}

DailyChallengeCompletion DailyChallengeController::GetDailyChallengeCompletion(const DateTime& date) const {
    const DayChallengeRecord* day = GetDayRecord(date);
    return day ? day->status : DailyChallengeCompletion::None;
}

int DailyChallengeController::GetAttemptsForChallenge(const DateTime& date) const {
    const DayChallengeRecord* day = GetDayRecord(date);
    return day ? day->attempts : 0;
}

int DailyChallengeController::GetDifficulty(const DateTime& date) const {
    const DayChallengeRecord* day = GetDayRecord(date);
    return day ? day->difficulty : 0;
}

std::string DailyChallengeController::GetChallengeID(const DateTime& date) {
    return fmt::format("DailyChallenge_{0}/{1}/{2}", date.year, date.month, date.day);
}

int DailyChallengeController::GetChallengeIntegerID(const DateTime& date) {
    return date.day * 1'000'000 + date.month * 10'000 + date.year;
}

std::string DailyChallengeController::GetLongDateString(const DateTime& date) {
    return fmt::format("{0} {1}", FormatDate(date, "%B"), date.day);
}

std::string DailyChallengeController::GetShortDateString(const DateTime& date) {
    return fmt::format("{0} {1}", FormatDate(date, "%b"), date.day);
}

}  // namespace tandix
