#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/daily_challenge/DailyChallengeDTO.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/WallClock.h"
#include "player/network/wire/ChallengeRecords.h"

namespace tandix {

/// How a calendar cell shows its date.
enum class DailyChallengeDateStatus { Inactive, Unavailable, Available };

/// One special level for every calendar day, and the player's tries at each. Days are the device's calendar days of
/// the server clock; only the pruning of old months counts in UTC.
class DailyChallengeController : public Object {
public:
    /// The key written when the introduction has been shown, which it then never is again.
    static constexpr const char* ShownPopupKey = "HasShownChallengePopup";

    DailyChallengeController();

    /// The month records were loaded or replaced: old months are pruned now, or at the clock's first sync.
    void OnUserDataLoaded();

    /// Remote configuration fetched, the player past the unlock level, and the introduction never shown.
    bool ShouldShowDailyChallengePopup() const;

    /// Null for a date outside the table.
    const DailyChallengeLevelDTO* GetChallengeLevelData(const DateTime& date) const;
    /// The table position of a date: its day of the year plus the weekday of 1 January, less one.
    static int GetTablePosition(const DateTime& date);
    /// Creates the month's and the day's records when missing; a day's difficulty never changes afterwards.
    void StartChallenge(const DateTime& date);
    void MarkChallengeComplete(const DateTime& date);
    void OnAttemptFailed(const DateTime& date);

    /// Null for a day never started, for which the getters below give None and 0.
    const MonthChallengeRecord* GetMonthRecord(const DateTime& date) const;
    const DayChallengeRecord* GetDayRecord(const DateTime& date) const;
    DailyChallengeCompletion GetDailyChallengeCompletion(const DateTime& date) const;
    int GetAttemptsForChallenge(const DateTime& date) const;
    int GetDifficulty(const DateTime& date) const;
    /// Days of that month whose challenge is won.
    int GetCompletedDays(int year, int month) const;
    /// Inactive for the zero date, Unavailable for a day still to come.
    DailyChallengeDateStatus GetStatusForDate(const DateTime& date) const;
    /// Today on the device's calendar, by the server clock.
    static DateTime Today();

    static std::string GetChallengeID(const DateTime& date);      // "DailyChallenge_2024/3/5"
    static int GetChallengeIntegerID(const DateTime& date);       // 5032024
    static std::string GetLongDateString(const DateTime& date);   // "March 5"
    static std::string GetShortDateString(const DateTime& date);  // "Mar 5"

    /// Reads the table: a header line, then one tab-separated line a day. A number that does not parse is 0; a tag
    /// that names no member is left out.
    static std::vector<DailyChallengeLevelDTO> ReadLevelTable(std::string_view text);
    void SetLevelTable(std::vector<DailyChallengeLevelDTO> levels) { _levels = std::move(levels); }
    int GetLevelCount() const { return static_cast<int>(_levels.size()); }

    /// The date the calendar last selected; the zero date for none.
    DateTime lastSelectedDate;

    /// Removes the months whose first day is more than 90 days behind the server's UTC now; stores only a change.
    void PruneOldRecords();

private:
    /// Changes the records through `change` and stores them when it answers true.
    template <class Change>
    void ChangeRecords(Change change);

    std::vector<DailyChallengeLevelDTO> _levels;
};

}  // namespace tandix
