#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandix {

inline constexpr int SecondsPerMinute = 60;
inline constexpr int SecondsPerHour = 3600;
inline constexpr int SecondsPerDay = 86400;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum class DateTimeKind { Unspecified, Utc, Local };

/// The English name.
std::string ToString(DayOfWeek day);

/// A reading of a calendar and a clock, to the second, between the years 1 and 9999. The kind says whose clock it
/// is; comparisons and differences look at the reading alone. A default one reads 1970-01-01 00:00.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// The reading that lies `seconds` after 1970-01-01 00:00.
    static DateTime FromSeconds(std::int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);
    /// The device's clock. Game rules use TimeController instead.
    static DateTime UtcNow();
    static DateTime Now();
    static int DaysInMonth(int year, int month);

    /// From 1970-01-01 00:00 to this reading, with no time-zone conversion.
    std::int64_t Seconds() const { return _seconds; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;  ///< 1 to 12
    int Day() const;    ///< 1 to 31
    int Hour() const;
    int Minute() const;
    int Second() const;
    tandix::DayOfWeek DayOfWeek() const;
    /// The same day at 00:00.
    DateTime Date() const;

    DateTime AddSeconds(std::int64_t seconds) const { return FromSeconds(_seconds + seconds, _kind); }
    DateTime AddHours(int hours) const { return AddSeconds(std::int64_t{hours} * SecondsPerHour); }
    DateTime AddDays(int days) const { return AddSeconds(std::int64_t{days} * SecondsPerDay); }
    /// A day that the target month lacks becomes its last day.
    DateTime AddMonths(int months) const;

    /// Each takes an unspecified reading for one of the other clock.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// In English, with the directives of strftime: "%Y-%m-%d %H:%M:%S".
    std::string Format(const char* format) const;
    /// "12/31/2026 23:59:59"
    std::string ToString() const;
    /// ISO 8601 with the mark of the kind: "2026-12-31T23:59:59.0000000Z", "...+02:00", or no mark.
    std::string ToRoundTripString() const;
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    friend bool operator==(DateTime a, DateTime b) { return a._seconds == b._seconds; }
    friend auto operator<=>(DateTime a, DateTime b) { return a._seconds <=> b._seconds; }
    /// In seconds.
    friend std::int64_t operator-(DateTime a, DateTime b) { return a._seconds - b._seconds; }

private:
    int SecondOfDay() const;

    std::int64_t _seconds = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace tandix
