#include "core/time/DateTimePrefs.h"

#include <fmt/core.h>
#include <cstdio>
#include <cstdlib>

#include "core/time/Calendar.h"
#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

std::string ZoneMark(const ZonedDateTime& dateTime) {
    if (dateTime.kind != DateTimeKind::Local) return dateTime.kind == DateTimeKind::Utc ? "Z" : "";
    const int minutes = WallClock::UtcOffset(WallClock::FromLocal(dateTime.reading)) / SecondsPerMinute;
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::optional<ZonedDateTime> WithZone(const DateTime& reading, const std::string& mark) {
    if (mark.empty()) return ZonedDateTime{reading, DateTimeKind::Unspecified};
    if (mark == "Z") return ZonedDateTime{reading, DateTimeKind::Utc};
    char sign[2];
    int hours, minutes;
    if (mark.size() != 6 || std::sscanf(mark.c_str(), "%1[+-]%2d:%2d", sign, &hours, &minutes) != 3) return {};
    const int offset = (sign[0] == '-' ? -1 : 1) * (hours * SecondsPerHour + minutes * SecondsPerMinute);
    return ZonedDateTime{WallClock::ToLocal(reading.ToUnix() - offset), DateTimeKind::Local};
}

std::optional<ZonedDateTime> Parse(const std::string& text) {
    DateTime date;
    int length = 0;
    const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &date.year, &date.month, &date.day,
                                   &date.hour, &date.minute, &date.second, &length);
    if (fields != 6 || DateTime::FromUnix(date.ToUnix()) != date) return {};
    const size_t mark = text.find_first_not_of(".0123456789", length);
    return WithZone(date, mark == std::string::npos ? "" : text.substr(mark));
}

}  // namespace

void DateTimePrefs::SaveDateTime(std::string_view key, const ZonedDateTime& dateTime) {
    const DateTime& date = dateTime.reading;
    Prefs::SetString(
        key, fmt::format("{:04}{}{}", date.year, FormatDate(date, "-%m-%dT%H:%M:%S.0000000"), ZoneMark(dateTime)));
    Prefs::Flush();
}

ZonedDateTime DateTimePrefs::LoadDateTime(std::string_view key, const ZonedDateTime& defaultValue) {
    return Parse(Prefs::GetString(key)).value_or(defaultValue);
}

}  // namespace tandix
