#pragma once

#include <string>

#include "platform/runtime/WallClock.h"

namespace tandix {

inline constexpr int SecondsPerMinute = 60;
inline constexpr int SecondsPerHour = 3600;
inline constexpr int SecondsPerDay = 86400;
inline constexpr int DaysPerWeek = 7;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// The English name.
std::string ToString(DayOfWeek day);

DateTime AddSeconds(const DateTime& date, int64_t seconds);
DateTime AddDays(const DateTime& date, int days);
int DaysInMonth(int year, int month);

/// In English, with the directives of strftime. The default gives "12/31/2026 23:59:59".
std::string FormatDate(const DateTime& date, const char* format = "%m/%d/%Y %H:%M:%S");
/// Nothing unless the text is exactly what `FormatDate` writes for some date.
std::optional<DateTime> ParseDate(const std::string& text, const char* format = "%m/%d/%Y %H:%M:%S");

}  // namespace tandix
