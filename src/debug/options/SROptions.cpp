/*
 * Puts the debug page in the console and supplies its clock, remote data, level and performance
 * rows. OnStartup registers the shared page, and Options() joins the rows of four part builders
 * into one list. Action rows call back into that same page object, so the values kept in its
 * fields last from one press to the next. For the clock, days, hours and minutes are stored first,
 * and MoveClock then turns them into one shift and announces it to the page's listeners and on the
 * event bus.
 */
#include "debug/options/SROptions.h"

#include "core/ControllerManager.h"
#include "core/events/BusEvents.h"
#include "core/events/EventSystemController.h"
#include "core/time/TimeController.h"
#include "debug/console/DebugConsole.h"
#include "debug/options/OptionRows.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/WallClock.h"
#include "platform/storage/Prefs.h"
#include "player/network/wire/PairMatchItemTypes.h"

namespace tandix {

using namespace option_rows;

// Month and year start at the device's local date, so CompleteDailyChallengeMonth works on the
// current month until other values are typed.
SROptions::SROptions() : _eventItem(PairMatchItemTypes::Abacus) {
    const DateTime today = WallClock::ToLocal(WallClock::Now());
    _month = today.month;
    _year = today.year;
}

SROptions& SROptions::Current() {
    return Global<SROptions>();
}

void SROptions::OnStartup() {
    Global<DebugConsole>().AddOptionContainer(Current());
}

// Both events fire for one change: the first passes the page along with the name, the second only
// the name.
void SROptions::OnPropertyChanged(const std::string& propertyName) {
    PropertyChanged.Raise(*this, propertyName);
    InterfacePropertyChangedEventHandler.Raise(propertyName);
}

std::vector<DebugOption> SROptions::Options() {
    std::vector<DebugOption> all;
    // The order of this list is the order of the parts in the result. Each builder returns a fresh
    // vector, so its rows can be moved out instead of copied.
    for (auto part : {&SROptions::TimeAndGameOptions, &SROptions::UserAndPackOptions, &SROptions::ProgressOptions,
                      &SROptions::AdAndMiscOptions}) {
        std::ranges::move((this->*part)(), std::back_inserter(all));
    }
    return all;
}

// The time shown is UTC, month first and padded with zeros: 5 March 2024 at 7:08:09 gives
// "03/05/2024 07:08:09".
std::string SROptions::CurrentTime() const {
    const int now = Controllers().TimeController->GetServerUTCTimestamp();
    const DateTime time = TimeController::TimeStampToUniversalDateTime(now);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.month, time.day, time.year, time.hour, time.minute,
                       time.second);
}

void SROptions::MoveClock() {
    // The shift is passed in seconds: 1 day, 2 hours and 30 minutes give 86400 + 7200 + 1800 =
    // 95400. The three fields keep their values, so a second press passes the same total again.
    Controllers().TimeController->SetDebugTime(_skipDays * 86400 + _skipHours * 3600 + _skipMinutes * 60);
    // Listeners are told after the debug time is set, so that one reading CurrentTime() in
    // response gets the shifted time.
    OnPropertyChanged("CurrentTime");
    Controllers().EventSystemController->SendEvent(DebugTimeUpdatedEvent{});
}

void SROptions::FetchFirebaseRemoteData() {
    // Only the flag is stored here; the press itself starts no fetch.
    Prefs::SetFloat("ForceFetchFirebaseData", 1);
}

std::vector<DebugOption> SROptions::TimeAndGameOptions() {
    // Wraps a page method as a row's action. The method pointer is captured by value because the
    // parameter is gone by the time the row is pressed, and the captured page must outlive its
    // rows.
    const auto act = [this](const char* category, const char* label, int sort, const char* member,
                            void (SROptions::*method)()) {
        return ActionRow(category, label, sort, member, [this, method] { (this->*method)(); });
    };
    // The row holds a function, not a finished string, so the time is worked out anew whenever the
    // text is asked for.
    DebugOption currentTime{.category = "Time Skip",
                            .label = "Current Time",
                            .sort = 1,
                            .member = "CurrentTime",
                            .kind = DebugOption::Kind::Text,
                            .getText = [this] { return CurrentTime(); }};
    return {
        currentTime,
        Number("Time Skip", "Days", 5, "Days", _skipDays),
        Number("Time Skip", "Hours", 10, "Hours", _skipHours),
        Number("Time Skip", "Minutes", 15, "Minutes", _skipMinutes),
        act("Time Skip", "Move Clock Forward", 20, "MoveClock", &SROptions::MoveClock),
        act("Firebase", "FetchFirebaseData", 25, "FetchFirebaseRemoteData", &SROptions::FetchFirebaseRemoteData),
        act("Game", "Restart Level", 5, "RestartLevel", &SROptions::RestartLevel),
        act("Game", "Decrease 60 Seconds", 10, "Decrease60Seconds", &SROptions::Decrease60Seconds),
        act("Game", "Decrease 180 Seconds", 20, "Decrease180Seconds", &SROptions::Decrease180Seconds),
        act("Game", "Finish Level", 30, "FinishLevel", &SROptions::FinishLevel),
        act("Game", "Use Lightning", 32, "UseLightning", &SROptions::UseLightning),
        act("Game", "Use Clock Pair Effect", 32, "UseClockPairEffect", &SROptions::UseClockPairEffect),
        act("Performance Monitoring", "Toggle Resource Viewer", 40, "InitResourceViewer",
            &SROptions::InitResourceViewer),
        act("Performance Monitoring", "Toggle FPS Display", 45, "InitFPSDisplay", &SROptions::InitFPSDisplay),
        act("Performance Monitoring", "Toggle Memory Display", 45, "InitMemoryDisplay", &SROptions::InitMemoryDisplay),
        act("Performance Monitoring", "Device Performance Monitoring", 155, "PerformanceDisplay",
            &SROptions::PerformanceDisplay),
    };
}

}  // namespace tandix
