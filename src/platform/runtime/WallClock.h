#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace tandix {

/// A date and time of the Gregorian calendar, in no particular zone.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    static DateTime FromUnix(int64_t seconds);
    /// Fields beyond their range carry over.
    int64_t ToUnix() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    DateTime Date() const { return {year, month, day}; }

    auto operator<=>(const DateTime&) const = default;
};

/// The system's clock, or a virtual one that moves only when told. May be read from any thread.
class ClockSource {
public:
    explicit ClockSource(std::optional<int64_t> virtualStart = {});

    int64_t NowMilliseconds() const;
    int64_t Now() const { return NowMilliseconds() / 1000; }
    bool IsVirtual() const { return _isVirtual; }
    void Advance(double seconds);

private:
    bool _isVirtual;
    std::atomic<int64_t> _offsetMicroseconds;
};

/// The device's clock and time zone. Times are unix seconds, UTC.
namespace WallClock {

int64_t Now();
int64_t NowMilliseconds();
/// Counts from some moment in the past. It goes on through pauses and sleep, and setting the clock does not move it.
int64_t UptimeMilliseconds();
/// Seconds by which local time is ahead of UTC at that moment.
int UtcOffset(int64_t at);
DateTime ToLocal(int64_t at);
int64_t FromLocal(const DateTime& local);
std::shared_ptr<ClockSource> Source();

}  // namespace WallClock
}  // namespace tandix
