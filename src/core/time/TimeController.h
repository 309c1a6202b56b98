#pragma once

#include <string>

#include "core/time/Calendar.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// The server's clock, in unix seconds. It starts on the device's clock, is set by every backend response, and in
/// between advances with real time, whatever happens to the time scale or to the device's clock.
/// "Local" means the device's time zone.
class TimeController : public Component {
public:
    TimeController();

    bool IsSynced = false;
    /// Raised once, by the first response.
    Event<> OnTimeSynced;

    int GetServerUTCTimestamp() const;
    void SetServerTimestamp(int serverTime);
    /// An offset in seconds on every reading, for this run only.
    void SetDebugTime(int time);
    int GetDebugTime() const { return _debugTime; }
    int AddMinutesToCurrentTimestamp(int minutes) const;
    static int AddMinutesToGivenTimestamp(int timestamp, int minutes);

    DateTime GetServerUTCDateTime() const;
    DateTime GetServerLocalDateTime() const;
    /// The local wall-clock reading counted as unix seconds.
    int GetServerLocalTimestamp() const;
    static DateTime TimeStampToUniversalDateTime(double seconds);
    static DateTime TimeStampToLocalDateTime(double seconds);
    /// Takes the reading as it is, with no time-zone conversion.
    static int DateTimeToTimeStamp(const DateTime& dateTime);

    /// Seconds until the next local midnight.
    int GetRemainingClientTimestampUntilMidnight() const;
    /// Whole days from 1970-01-01 to the local date.
    int GetPassedDaysUntilNow() const;
    /// Whether a new UTC day has begun since `timestamp`; true for 0 and less.
    bool CheckCurrentDayFutureFromGivenUTCTimestamp(int timestamp) const;
    /// 00:00 UTC, one to seven days ahead.
    DateTime GetDateTimeForNextDayOfWeek(DayOfWeek dayOfWeek) const;
    /// The local start of the running or next occurrence of a weekly event.
    DateTime CalculateStartTime(int64_t startEpoch, int duration) const;

    /// A duration in seconds as "2 days", "1d 1h" (`withHours`), "1h 2m", "1h 2m 5s" (`withSec`), "1m 30s" or "45s".
    static std::string GetPrettyTimeText(int timeStamp, bool withSec = false, bool withHours = false);
    /// A duration in seconds as "30:00:00", "02:05" or, with `useDays`, "2 Days".
    static std::string GetPrettyTimeTextAlternate(int timeStamp, bool withSec = true, bool useDays = false);
    std::string GetRemaningTimerText(int endTime) const;

private:
    int _lastSyncedTime;
    int64_t _realTimeSinceStartupDelta;  // the uptime counter at the last setting, in milliseconds
    int _debugTime = 0;
};

}  // namespace tandix
