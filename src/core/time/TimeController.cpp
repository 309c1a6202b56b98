#include "core/time/TimeController.h"

#include <fmt/core.h>
#include <algorithm>

#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

struct Duration {
    explicit Duration(int total)
        : days(total / SecondsPerDay),
          hours(total % SecondsPerDay / SecondsPerHour),
          minutes(total % SecondsPerHour / SecondsPerMinute),
          seconds(total % SecondsPerMinute) {}

    int days, hours, minutes, seconds;
};

}  // namespace

TimeController::TimeController()
    : _lastSyncedTime(ClampToInt(WallClock::Now())), _realTimeSinceStartupDelta(WallClock::UptimeMilliseconds()) {}

int TimeController::GetServerUTCTimestamp() const {
    const int64_t elapsed = (WallClock::UptimeMilliseconds() - _realTimeSinceStartupDelta) / 1000;
    return ClampToInt(elapsed + _lastSyncedTime + _debugTime);
}

void TimeController::SetServerTimestamp(int serverTime) {
    _lastSyncedTime = serverTime;
    _realTimeSinceStartupDelta = WallClock::UptimeMilliseconds();
    if (!std::exchange(IsSynced, true)) OnTimeSynced();
}

void TimeController::SetDebugTime(int time) {
    _debugTime = time;
    Prefs::SetInt("debugTime", time);
}

int TimeController::AddMinutesToCurrentTimestamp(int minutes) const {
    return AddMinutesToGivenTimestamp(GetServerUTCTimestamp(), minutes);
}

int TimeController::AddMinutesToGivenTimestamp(int timestamp, int minutes) {
    return ClampToInt(timestamp + int64_t{minutes} * SecondsPerMinute);
}

DateTime TimeController::GetServerUTCDateTime() const {
    return DateTime::FromUnix(GetServerUTCTimestamp());
}

DateTime TimeController::GetServerLocalDateTime() const {
    return WallClock::ToLocal(GetServerUTCTimestamp());
}

int TimeController::GetServerLocalTimestamp() const {
    return DateTimeToTimeStamp(GetServerLocalDateTime());
}

DateTime TimeController::TimeStampToUniversalDateTime(double seconds) {
    return DateTime::FromUnix(FloorToInt(seconds));
}

DateTime TimeController::TimeStampToLocalDateTime(double seconds) {
    return WallClock::ToLocal(FloorToInt(seconds));
}

int TimeController::DateTimeToTimeStamp(const DateTime& dateTime) {
    return ClampToInt(dateTime.ToUnix());
}

int TimeController::GetRemainingClientTimestampUntilMidnight() const {
    const DateTime now = GetServerLocalDateTime();
    return ClampToInt(AddDays(now.Date(), 1).ToUnix() - now.ToUnix());
}

int TimeController::GetPassedDaysUntilNow() const {
    return GetServerLocalTimestamp() / SecondsPerDay;
}

bool TimeController::CheckCurrentDayFutureFromGivenUTCTimestamp(int timestamp) const {
    return timestamp <= 0 || timestamp / SecondsPerDay < GetServerUTCTimestamp() / SecondsPerDay;
}

DateTime TimeController::GetDateTimeForNextDayOfWeek(DayOfWeek dayOfWeek) const {
    const DateTime today = GetServerUTCDateTime().Date();
    const int days = static_cast<int>(dayOfWeek) - today.DayOfWeek();
    return AddDays(today, days > 0 ? days : days + DaysPerWeek);
}

DateTime TimeController::CalculateStartTime(int64_t startEpoch, int duration) const {
    constexpr int64_t Week = DaysPerWeek * SecondsPerDay;
    const int64_t firstStart = ClampToInt(startEpoch);
    const int64_t overdue = std::max<int64_t>(0, GetServerUTCTimestamp() - (firstStart + duration));
    const int64_t weeks = (overdue + Week - 1) / Week;
    return WallClock::ToLocal(firstStart + weeks * Week);
}

std::string TimeController::GetPrettyTimeText(int timeStamp, bool withSec, bool withHours) {
    const auto [days, hours, minutes, seconds] = Duration(timeStamp);
    if (days >= 1) {
        if (!withHours) return fmt::format("{} {}", days, days == 1 ? "day" : "days");
        return hours >= 1 ? fmt::format("{}d {}h", days, hours) : fmt::format("{}d", days);
    }
    if (hours >= 1) {
        if (minutes == 0) return fmt::format("{}h", hours);
        return withSec ? fmt::format("{}h {}m {}s", hours, minutes, seconds) : fmt::format("{}h {}m", hours, minutes);
    }
    if (minutes >= 1) return seconds != 0 ? fmt::format("{}m {}s", minutes, seconds) : fmt::format("{}m", minutes);
    return fmt::format("{}s", seconds);
}

std::string TimeController::GetPrettyTimeTextAlternate(int timeStamp, bool withSec, bool useDays) {
    const Duration duration(timeStamp);
    if (useDays && duration.days >= 2) return fmt::format("{} Days", duration.days);
    const int totalHours = timeStamp / SecondsPerHour;
    std::string text = totalHours >= 1 ? fmt::format("{:02}:", totalHours) : "";
    text += fmt::format("{:02}", duration.minutes);
    if (withSec) text += fmt::format(":{:02}", duration.seconds);
    return text;
}

std::string TimeController::GetRemaningTimerText(int endTime) const {
    return GetPrettyTimeText(std::max(0, ClampToInt(int64_t{endTime} - GetServerUTCTimestamp())));
}

}  // namespace tandix
