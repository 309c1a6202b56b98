#include "core/time/TimeController.h"

#include "core/time/ClockController.h"
#include "core/time/DateTimePrefs.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

class TimeControllerTest : public EngineTest {
protected:
    /// A clock on a device in that zone, at noon UTC on a Monday.
    TimeController& ClockIn(const char* zone) {
        engine.reset();
        engine.emplace(EngineConfig{.dataFolder = folder.Path(), .virtualNow = TestEpoch, .timeZone = zone});
        return Scenes::PersistentRoot().Spawn<TimeController>("Time");
    }
};

TEST_F(TimeControllerTest, FollowsTheDeviceUntilTheServerSetsIt) {
    TimeController& time = ClockIn("UTC");
    int syncs = 0;
    time.OnTimeSynced.Add(&time, [&] { ++syncs; });
    EXPECT_EQ(time.GetServerUTCTimestamp(), TestEpoch);

    time.SetServerTimestamp(5);
    time.SetServerTimestamp(1'700'000'000);
    Time::SetScale(0);
    StepSeconds(2.7f);
    EXPECT_EQ(time.GetServerUTCTimestamp(), 1'700'000'002);
    EXPECT_EQ(syncs, 1);

    WallClock::Source()->Advance(SecondsPerHour);  // in the background, without frames
    EXPECT_EQ(time.GetServerUTCTimestamp(), 1'700'003'602);
    time.SetDebugTime(INT_MAX);
    EXPECT_EQ(time.GetServerUTCTimestamp(), INT_MAX);
}

TEST_F(TimeControllerTest, CalendarHelpers) {
    TimeController& time = ClockIn("NZDT-13");  // already Tuesday, 01:00
    const int now = TestEpoch;
    EXPECT_EQ(time.GetServerLocalDateTime(), (DateTime{2026, 1, 6, 1}));
    EXPECT_EQ(time.GetRemainingClientTimestampUntilMidnight(), 23 * SecondsPerHour);
    EXPECT_EQ(time.GetPassedDaysUntilNow(), now / SecondsPerDay + 1);
    EXPECT_EQ(time.GetDateTimeForNextDayOfWeek(DayOfWeek::Monday), (DateTime{2026, 1, 12}));
    EXPECT_EQ(time.GetDateTimeForNextDayOfWeek(DayOfWeek::Tuesday), (DateTime{2026, 1, 6}));
    EXPECT_TRUE(time.CheckCurrentDayFutureFromGivenUTCTimestamp(0));
    EXPECT_FALSE(time.CheckCurrentDayFutureFromGivenUTCTimestamp(now - 12 * SecondsPerHour));
    EXPECT_TRUE(time.CheckCurrentDayFutureFromGivenUTCTimestamp(now - 12 * SecondsPerHour - 1));

    for (const auto [daysAgo, startsInDays] : {std::pair{16, -2}, {17, -3}, {18, 3}, {-4, 4}}) {
        EXPECT_EQ(time.CalculateStartTime(now - daysAgo * SecondsPerDay, 3 * SecondsPerDay),
                  WallClock::ToLocal(now + startsInDays * SecondsPerDay))
            << daysAgo;
    }
}

TEST_F(TimeControllerTest, TimeTexts) {
    const auto pretty = TimeController::GetPrettyTimeText;
    const auto clock = TimeController::GetPrettyTimeTextAlternate;
    const std::pair<std::string, const char*> cases[] = {
        {pretty(3725, true, false), "1h 2m 5s"},  {pretty(3725, false, false), "1h 2m"},
        {pretty(3605, true, false), "1h"},        {pretty(90, false, false), "1m 30s"},
        {pretty(60, true, false), "1m"},          {pretty(86400, false, false), "1 day"},
        {pretty(172800, false, false), "2 days"}, {pretty(90000, false, true), "1d 1h"},
        {pretty(86400, false, true), "1d"},       {clock(3725, true, false), "01:02:05"},
        {clock(125, true, false), "02:05"},       {clock(125, false, false), "02"},
        {clock(108000, false, false), "30:00"},   {clock(172800, false, true), "2 Days"},
        {clock(86400, false, true), "24:00"},     {ClockIn("UTC").GetRemaningTimerText(INT_MIN), "0s"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(TimeControllerTest, StoredDatesKeepTheirKind) {
    ClockIn("NST3:30");
    for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        const ZonedDateTime date{{2026, 2, 28, 23, 59, 1}, kind};
        DateTimePrefs::SaveDateTime("date", date);
        EXPECT_EQ(DateTimePrefs::LoadDateTime("date", {}), date);
    }
    EXPECT_EQ(Prefs::GetString("date"), "2026-02-28T23:59:01.0000000-03:30");

    const ZonedDateTime fallback{{2000, 1, 1}};
    for (const char* text : {"", "soon", "2026-02-30T00:00:00Z", "2026-02-01T00:00:00Q"}) {
        Prefs::SetString("date", text);
        EXPECT_EQ(DateTimePrefs::LoadDateTime("date", fallback), fallback) << text;
    }
}

struct Ticker : Object, IClock {
    void Tick() override {
        ++ticks;
        if (onTick) onTick();
    }

    int ticks = 0;
    std::function<void()> onTick;
};

TEST_F(TimeControllerTest, TheTickToleratesSubscribersThatComeGoAndDie) {
    auto& clock = Scenes::PersistentRoot().Spawn<ClockController>("Clock");
    Ticker early, leaver, joiner;
    auto doomed = std::make_unique<Ticker>();
    clock.SubscribeIt(&early);
    StepFrames();

    leaver.onTick = [&] {
        clock.UnSubscribeIt(&leaver);
        clock.SubscribeIt(&joiner);
        doomed.reset();
    };
    for (Ticker* ticker : {&leaver, &leaver, doomed.get()}) clock.SubscribeIt(ticker);
    StepSeconds(2.5f);
    Time::SetScale(0);
    StepSeconds(3);
    EXPECT_EQ(early.ticks, 0);
    EXPECT_EQ(leaver.ticks, 1);
    EXPECT_EQ(joiner.ticks, 1);
}

}  // namespace
}  // namespace tandix
