/*
 * Converts between unix seconds and calendar fields, and reads the engine's clock source. Local
 * time is handled as UTC shifted by the zone's offset at that moment.
 */
#include "platform/runtime/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/runtime/Engine.h"

namespace tandix {
namespace {

std::tm BreakDown(int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    return parts;
}

}  // namespace

DateTime DateTime::FromUnix(int64_t seconds) {
    const std::tm t = BreakDown(seconds);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

int64_t DateTime::ToUnix() const {
    std::tm parts{};
    // Subtracting in 64 bits keeps an extreme year from overflowing before it is clamped.
    parts.tm_year = ClampToInt(int64_t{year} - 1900);
    parts.tm_mon = ClampToInt(int64_t{month} - 1);
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // `timegm` carries fields over: month 13 becomes January of the next year.
    return timegm(&parts);
}

int DateTime::DayOfWeek() const {
    return BreakDown(ToUnix()).tm_wday;
}

ClockSource::ClockSource(std::optional<int64_t> virtualStart)
    : _isVirtual(virtualStart.has_value()), _offsetMicroseconds(virtualStart.value_or(0) * 1'000'000) {}

int64_t ClockSource::NowMilliseconds() const {
    using namespace std::chrono;
    // A virtual clock has no base, so its offset alone is the time; otherwise the offset shifts
    // the system's clock.
    const int64_t base = _isVirtual ? 0 : duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return (base + _offsetMicroseconds) / 1000;
}

void ClockSource::Advance(double seconds) {
    _offsetMicroseconds += std::llround(seconds * 1e6);
}

int64_t WallClock::Now() {
    return Engine::Current().clock->Now();
}

int64_t WallClock::NowMilliseconds() {
    return Engine::Current().clock->NowMilliseconds();
}

int64_t WallClock::UptimeMilliseconds() {
    // Under a virtual clock, uptime moves only with `Advance` too.
    if (Source()->IsVirtual()) return NowMilliseconds();
    timespec uptime{};
    clock_gettime(CLOCK_BOOTTIME, &uptime);
    return int64_t{uptime.tv_sec} * 1000 + uptime.tv_nsec / 1'000'000;
}

int WallClock::UtcOffset(int64_t at) {
    const std::time_t time = at;
    std::tm parts{};
    localtime_r(&time, &parts);
    return static_cast<int>(parts.tm_gmtoff);
}

DateTime WallClock::ToLocal(int64_t at) {
    return DateTime::FromUnix(at + UtcOffset(at));
}

int64_t WallClock::FromLocal(const DateTime& local) {
    const int64_t asIfUtc = local.ToUnix();
    // The offset depends on the UTC moment being sought, so a first guess is refined once. If the
    // zone goes from +1 to +2 hours at 01:00 UTC, local 01:30 first gives 23:30 the day before;
    // the offset there is +1, so the result is 00:30.
    return asIfUtc - UtcOffset(asIfUtc - UtcOffset(asIfUtc));
}

std::shared_ptr<ClockSource> WallClock::Source() {
    return Engine::Current().clock;
}

}  // namespace tandix
