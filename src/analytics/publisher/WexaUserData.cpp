/*
 * Keeps the date and version of the first launch in the preferences, where they are written once
 * and only read from then on.
 */
#include "analytics/publisher/WexaUserData.h"

#include "core/time/Calendar.h"
#include "platform/runtime/Application.h"
#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

constexpr const char* InstallDateKey = "Wexa_InstallDate";
constexpr const char* InstallVersionKey = "Wexa_InstallVersion";

DateTime Now() {
    return DateTime::FromUnix(WallClock::Now());
}

}  // namespace

DateTime WexaUserData::InstallDate() {
    // The present also stands in for a stored text that cannot be parsed, and it is not written
    // back.
    return ParseDate(Prefs::GetString(InstallDateKey)).value_or(Now());
}

std::string WexaUserData::InstallVersion() {
    return Prefs::GetString(InstallVersionKey);
}

void WexaUserData::RecordInstall() {
    // Each key is checked by itself, so a store that holds only one of them gets just the other.
    if (!Prefs::HasKey(InstallDateKey)) Prefs::SetString(InstallDateKey, FormatDate(Now()));
    if (!Prefs::HasKey(InstallVersionKey)) Prefs::SetString(InstallVersionKey, Application::Version());
}

}  // namespace tandix
