/*
 * Keeps the player's daily challenge records and finds the level that belongs to a date. Records
 * are grouped by month, and edits go through ChangeRecords, which works on a copy and stores it
 * only if something changed. A challenge has to pass through StartChallenge before a win or a loss
 * can be recorded, since the other two do nothing without a day record. The month carries a
 * running difficulty that first attempts push up or down and that newly started days take over.
 */
#include "liveops/daily_challenge/DailyChallengeController.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/time/Calendar.h"
#include "core/time/TimeController.h"
#include "economy/catalogue/EnumNames.h"
#include "liveops/daily_challenge/TrophyController.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr const char* LevelTableAsset = "Levels/ChallengesData.txt";
constexpr int MaxDifficulty = 10;
// A win at the first attempt adds this step and a loss at the first attempt multiplies by the
// factor below; both act on the month's next difficulty.
constexpr int FirstWinStep = 2;
constexpr float FirstLossFactor = 0.75f;
constexpr int KeptDays = 90;  // after the first of the month

int DayOfYear(const DateTime& date) {
    // Leap years come from DaysInMonth: 1 March 2024 is 31 + 29 + 1 = 61.
    int day = date.day;
    for (int month = 1; month < date.month; ++month) day += DaysInMonth(date.year, month);
    return day;
}

}  // namespace

// The registry makes this while it is created, when its player-record controller already exists.
DailyChallengeController::DailyChallengeController() {
    SetLevelTable(ReadLevelTable(Files::ReadAsset(LevelTableAsset).value_or("")));
    Controllers().UserController->OnUserDataLoaded.Add(this, &DailyChallengeController::OnUserDataLoaded);
}

std::vector<DailyChallengeLevelDTO> DailyChallengeController::ReadLevelTable(std::string_view text) {
    std::vector<DailyChallengeLevelDTO> levels;
    const std::vector<std::string> lines = text::Split(text, '\n');
    // Starts at 1 to skip the first line. Each later line adds a level even if it is short or
    // unreadable, so the rows after it keep their positions, which is how dates find them.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = text::Split(lines[i], '\t');
        const auto cell = [&cells](std::size_t column) {
            return column < cells.size() ? text::Trim(cells[column]) : std::string();
        };
        const auto number = [&cell](std::size_t column) { return text::ParseInt(cell(column)).value_or(0); };
        DailyChallengeLevelDTO& level = levels.emplace_back();
        for (const std::size_t column : {1u, 2u}) {
            // A tag name that does not parse is left out, so a level may have fewer than two tags.
            if (const std::optional<PairMatchTags> tag = ParseTag(cell(column))) level.Tags.push_back(*tag);
        }
        level.Rows = number(3);
        level.Columns = number(4);
        level.Time = number(5);
    }
    return levels;
}

void DailyChallengeController::OnUserDataLoaded() {
    TimeController& time = *Controllers().TimeController;
    // Pruning needs the server's time. If that is not known yet, it waits for the sync, and the
    // removal before adding keeps one subscription when user data loads again meanwhile.
    if (time.IsSynced) return PruneOldRecords();
    time.OnTimeSynced.Remove(this, &DailyChallengeController::PruneOldRecords);
    time.OnTimeSynced.Add(this, &DailyChallengeController::PruneOldRecords);
}

void DailyChallengeController::PruneOldRecords() {
    Controllers().TimeController->OnTimeSynced.Remove(this, &DailyChallengeController::PruneOldRecords);
    const int64_t now = Controllers().TimeController->GetServerUTCTimestamp();
    ChangeRecords([now](std::vector<MonthChallengeRecord>& months) {
        const auto isOld = [now](const MonthChallengeRecord& month) {
            const int64_t first = DateTime{month.year, month.month, 1}.ToUnix();
            // Age is counted in whole days from the first of the month, and the month goes as one.
            // January 2025 is 90 days old on 1 April and stays; on 2 April it is 91 and is erased.
            return (now - first) / SecondsPerDay > KeptDays;
        };
        return std::erase_if(months, isOld) > 0;
    });
}

bool DailyChallengeController::ShouldShowDailyChallengePopup() const {
    const ConfigController& config = *Controllers().ConfigController;
    // The order matters: the configuration is read only once it has been fetched. The level must
    // be above unlockLevel, so a value of 10 lets the popup appear from level 11.
    return config.IsRemoteConfigFetched &&
           Controllers().UserController->GetUserLevel() > config.DailyChallengeConfig->unlockLevel &&
           !Prefs::HasKey(ShownPopupKey);
}

int DailyChallengeController::GetTablePosition(const DateTime& date) {
    // Adding the weekday of 1 January lines the table up with weeks, so a position modulo 7 is the
    // weekday. In 2025, which begins on a Wednesday (3), Sunday 5 January is 5 + 3 - 1 = 7.
    return DayOfYear(date) + DateTime{date.year, 1, 1}.DayOfWeek() - 1;
}

const DailyChallengeLevelDTO* DailyChallengeController::GetChallengeLevelData(const DateTime& date) const {
    const int position = GetTablePosition(date);
    // Callers must expect null, for position 0 as well as for one past the end of the table. The
    // pointer leads into _levels and lasts only as long as that table.
    return position >= 1 && position < std::ssize(_levels) ? &_levels[position] : nullptr;
}

// The change callback returns whether it altered anything; on false the copy is dropped and
// nothing is stored.
template <class Change>
void DailyChallengeController::ChangeRecords(Change change) {
    UserController& user = *Controllers().UserController;
    std::vector<MonthChallengeRecord> months = user.GetMonthlyChallengeRecords();
    if (change(months)) user.SetMonthlyChallengeRecords(std::move(months));
}

namespace {

// The result points into the vector, so adding a month makes it invalid.
MonthChallengeRecord* FindMonth(std::vector<MonthChallengeRecord>& months, const DateTime& date) {
    const auto month = std::ranges::find_if(months, [&date](const MonthChallengeRecord& record) {
        return record.year == date.year && record.month == date.month;
    });
    return month == months.end() ? nullptr : &*month;
}

DayChallengeRecord* FindDay(MonthChallengeRecord& month, const DateTime& date) {
    const auto day = std::ranges::find(month.dailyRecords, date.day, &DayChallengeRecord::day);
    return day == month.dailyRecords.end() ? nullptr : &*day;
}

}  // namespace

void DailyChallengeController::StartChallenge(const DateTime& date) {
    const int tier = Controllers().UserController->GetUserDifficultyTier();
    ChangeRecords([&](std::vector<MonthChallengeRecord>& months) {
        bool isChanged = false;
        MonthChallengeRecord* month = FindMonth(months, date);
        if (!month) {
            // A new month starts at half the player's tier, rounded down: tier 7 gives 3.
            month = &months.emplace_back(
                MonthChallengeRecord{.month = date.month, .year = date.year, .nextDifficulty = tier / 2});
            isChanged = true;
        }
        // Starting the same day again changes nothing, so a day keeps the difficulty it was first
        // given.
        if (!FindDay(*month, date)) {
            month->dailyRecords.push_back({.day = date.day, .difficulty = month->nextDifficulty});
            isChanged = true;
        }
        return isChanged;
    });
}

void DailyChallengeController::MarkChallengeComplete(const DateTime& date) {
    bool isNewlyCompleted = false;
    ChangeRecords([&](std::vector<MonthChallengeRecord>& months) {
        MonthChallengeRecord* month = FindMonth(months, date);
        DayChallengeRecord* day = month ? FindDay(*month, date) : nullptr;
        // A day that was never started or is already won is left alone, so a win counts once.
        if (!day || day->status != DailyChallengeCompletion::None) return false;
        day->status =
            date.Date() == Today() ? DailyChallengeCompletion::SameDayCompleted : DailyChallengeCompletion::Completed;
        // The increment counts the attempt and also tells whether it was the first. Only then does
        // the difficulty rise, up to the limit: 9 becomes min(11, 10) = 10.
        if (day->attempts++ == 0) month->nextDifficulty = std::min(month->nextDifficulty + FirstWinStep, MaxDifficulty);
        isNewlyCompleted = true;
        return true;
    });
    // Called after the records are stored, so that the new win is already in them.
    if (isNewlyCompleted) Controllers().TrophyController->OnChallengeCompleted(date);
}

void DailyChallengeController::OnAttemptFailed(const DateTime& date) {
    ChangeRecords([&](std::vector<MonthChallengeRecord>& months) {
        MonthChallengeRecord* month = FindMonth(months, date);
        DayChallengeRecord* day = month ? FindDay(*month, date) : nullptr;
        if (!day) return false;
        if (day->attempts++ == 0) {
            // Rounding up softens the drop: 7 gives 5.25 and becomes 6, while 1, 2 and 3 stay as
            // they are. The failed day keeps its own difficulty; only days started later feel
            // this.
            const float lowered = std::ceil(FirstLossFactor * static_cast<float>(month->nextDifficulty));
            month->nextDifficulty = std::max(0, static_cast<int>(lowered));
        }
        return true;
    });
}

// Points into the list held by UserController, so use the result before the records change.
const MonthChallengeRecord* DailyChallengeController::GetMonthRecord(const DateTime& date) const {
    const auto& months = Controllers().UserController->GetMonthlyChallengeRecords();
    const auto month = std::ranges::find_if(months, [&date](const MonthChallengeRecord& record) {
        return record.year == date.year && record.month == date.month;
    });
    return month == months.end() ? nullptr : &*month;
}

const DayChallengeRecord* DailyChallengeController::GetDayRecord(const DateTime& date) const {
    const MonthChallengeRecord* month = GetMonthRecord(date);
    if (!month) return nullptr;
    const auto day = std::ranges::find(month->dailyRecords, date.day, &DayChallengeRecord::day);
    return day == month->dailyRecords.end() ? nullptr : &*day;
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

int DailyChallengeController::GetCompletedDays(int year, int month) const {
    // The 1 only completes the date; the lookup compares year and month.
    const MonthChallengeRecord* record = GetMonthRecord({year, month, 1});
    if (!record) return 0;
    return static_cast<int>(std::ranges::count_if(record->dailyRecords, [](const DayChallengeRecord& day) {
        return day.status != DailyChallengeCompletion::None;
    }));
}

DateTime DailyChallengeController::Today() {
    return Controllers().TimeController->GetServerLocalDateTime().Date();
}

DailyChallengeDateStatus DailyChallengeController::GetStatusForDate(const DateTime& date) const {
    if (date == DateTime{}) return DailyChallengeDateStatus::Inactive;
    const DateTime now = Controllers().TimeController->GetServerLocalDateTime();
    // Compares the date's midnight with the present moment, so today is available from its first
    // second and tomorrow is not.
    return date.Date() > now ? DailyChallengeDateStatus::Unavailable : DailyChallengeDateStatus::Available;
}

std::string DailyChallengeController::GetChallengeID(const DateTime& date) {
    return fmt::format("DailyChallenge_{0}/{1}/{2}", date.year, date.month, date.day);
}

int DailyChallengeController::GetChallengeIntegerID(const DateTime& date) {
    // Day, month and year sit in separate decimal places, so dates do not collide while the year
    // has four digits: 7 March 2025 gives 7032025.
    return date.day * 1'000'000 + date.month * 10'000 + date.year;
}

std::string DailyChallengeController::GetLongDateString(const DateTime& date) {
    return fmt::format("{0} {1}", FormatDate(date, "%B"), date.day);
}

std::string DailyChallengeController::GetShortDateString(const DateTime& date) {
    return fmt::format("{0} {1}", FormatDate(date, "%b"), date.day);
}

}  // namespace tandix
