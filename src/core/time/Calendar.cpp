#include "core/time/Calendar.h"

#include <ctime>

namespace tandix {

std::string ToString(DayOfWeek day) {
    static constexpr const char* Names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    return Names[static_cast<int>(day)];
}

DateTime AddSeconds(const DateTime& date, int64_t seconds) {
    return DateTime::FromUnix(date.ToUnix() + seconds);
}

DateTime AddDays(const DateTime& date, int days) {
    return AddSeconds(date, int64_t{days} * SecondsPerDay);
}

int DaysInMonth(int year, int month) {
    return static_cast<int>((DateTime{year, month + 1}.ToUnix() - DateTime{year, month}.ToUnix()) / SecondsPerDay);
}

std::string FormatDate(const DateTime& date, const char* format) {
    const std::time_t seconds = date.ToUnix();
    std::tm fields{};
    char text[128];
    if (!gmtime_r(&seconds, &fields)) return {};
    return {text, std::strftime(text, sizeof text, format, &fields)};
}

std::optional<DateTime> ParseDate(const std::string& text, const char* format) {
    std::tm fields{};
    if (!strptime(text.c_str(), format, &fields)) return std::nullopt;
    const DateTime date = DateTime::FromUnix(timegm(&fields));
    return FormatDate(date, format) == text ? std::optional(date) : std::nullopt;
}

}  // namespace tandix
