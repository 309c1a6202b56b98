/*
 * Checks the daily challenges from the level table, through the records of days, months and
 * trophies, up to the calendar a player touches. The controller keeps the state between steps: a
 * day is started, then reported won or lost, and what that did is read back as attempts,
 * completion, difficulty and trophy counts. The fixtures build on one another, the base one
 * reporting outcomes straight to the controller, the later ones opening the calendar or playing
 * whole levels by script. Clock and time zone are engine options, set before the wait for the
 * menu.
 */
#include "liveops/daily_challenge/DailyChallengeController.h"

#include <fmt/core.h>

#include "core/config/ConfigController.h"
#include "core/time/Calendar.h"
#include "core/time/TimeController.h"
#include "liveops/daily_challenge/CalendarTabUI.h"
#include "liveops/daily_challenge/DateListItem.h"
#include "liveops/daily_challenge/TrophyController.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/ProgressBarWidget.h"
#include "player/record/PlayerStatsDTO.h"
#include "support/SignedInTest.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

DailyChallengeController& Challenges() {
    return *Controllers().DailyChallengeController;
}

TrophyController& Trophies() {
    return *Controllers().TrophyController;
}

class DailyChallenge : public SignedInTest {
protected:
    // Configured in the constructor, before the game is awaited, so that a test can still replace
    // it at the start of its body.
    DailyChallenge() {
        Configure("daily_challenge", json::Parse(R"({"unlockLevel": 15, "challengeCoinRewards": 25})").value());
    }

    void Start() { Do("until scene MenuScene"); }

    static DateTime Today() { return DailyChallengeController::Today(); }

    /// A day played to its end without the level, as the level scene reports it.
    static void Finish(const DateTime& date, bool isWon) {
        // The start has to come first: it makes the day's record, and an outcome reported for a
        // day without one changes nothing.
        Challenges().StartChallenge(date);
        isWon ? Challenges().MarkChallengeComplete(date) : Challenges().OnAttemptFailed(date);
    }

    // Gives -1 when the month has no record yet, which keeps that case apart from a difficulty of
    // 0.
    static int NextDifficulty(const DateTime& date) {
        const MonthChallengeRecord* month = Challenges().GetMonthRecord(date);
        return month ? month->nextDifficulty : -1;
    }
};

// A date's place is its day of the year, counted from 0, plus the weekday of January 1, with
// Sunday as 0. The largest is 365 + 6 = 371, in a leap year that starts on a Saturday, hence 372
// rows.
TEST_F(DailyChallenge, TheShippedTableGivesEveryDateOfAYearALevelButTheUnusedFirstPlace) {
    Start();
    const std::string text = Files::ReadAsset("Levels/ChallengesData.txt").value();
    // Counting line ends gives 372 for 373 lines, because the last row has none after it.
    EXPECT_EQ(std::ranges::count(text, '\n'), 372) << "a header and 372 rows, without an empty last line";
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(Challenges().GetLevelCount(), 372);

    struct Date {
        DateTime date;
        int position;
    };
    const Date dates[] = {
        {{2023, 1, 1}, 0},      // a Sunday: the unused first place
        {{2024, 1, 1}, 1},      // a Monday
        {{2024, 12, 31}, 366},  // a leap year that starts on a Monday
        {{2028, 12, 31}, 371},  // a leap year that starts on a Saturday: the last place
    };
    for (const Date& date : dates) {
        SCOPED_TRACE(FormatDate(date.date));
        EXPECT_EQ(DailyChallengeController::GetTablePosition(date.date), date.position);
        // Adding the weekday of January 1 makes a place's remainder by 7 the weekday itself, so
        // rows seven apart serve the same day of the week.
        EXPECT_EQ(DailyChallengeController::GetTablePosition(date.date) % 7, date.date.DayOfWeek());
        EXPECT_EQ(Challenges().GetChallengeLevelData(date.date) != nullptr, date.position != 0);
    }
    // 2027 starts on a Friday, so its days take the places 5 to 369 and miss the unused first one;
    // every date must therefore have a level.
    for (DateTime day{2027, 1, 1}; day.year == 2027; day = AddDays(day, 1)) {
        const DailyChallengeLevelDTO* level = Challenges().GetChallengeLevelData(day);
        ASSERT_NE(level, nullptr) << FormatDate(day);
        EXPECT_GT(level->Rows * level->Columns, 0);
        EXPECT_GT(level->Time, 0);
        EXPECT_LE(level->Tags.size(), 2u);
    }
}

// Bad input costs a field and not its row: an unknown or empty tag is left out, and a number that
// is missing or does not parse becomes 0.
TEST_F(DailyChallenge, TheTableReaderSkipsTheHeaderAndReadsWhatItCan) {
    Start();
    EXPECT_TRUE(DailyChallengeController::ReadLevelTable("Number\tTag\tTag\tRows\tColumns\tTime").empty());
    const auto levels = DailyChallengeController::ReadLevelTable(
        "header\n0\tRed\tAnimals\t18\t8\t420\n1\t\tFood\tx\t8\t300\n2\tNoSuchTag\t\t9\t4");
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].Tags, (std::vector<PairMatchTags>{PairMatchTags::Red, PairMatchTags::Animals}));
    // The product of 18 and 8 shows that both numbers were read from the fields after the two
    // tags.
    EXPECT_EQ(levels[0].Rows * levels[0].Columns, 144);
    EXPECT_EQ(levels[1].Tags, std::vector<PairMatchTags>{PairMatchTags::Food});
    EXPECT_EQ(levels[1].Rows, 0) << "a number that does not parse";
    EXPECT_TRUE(levels[2].Tags.empty());
    EXPECT_EQ(levels[2].Time, 0) << "a missing field";

    // January 1, 2024 has place 1, which the shipped table fills, so the null comes from the empty
    // table and not from the unused first place.
    Challenges().SetLevelTable({});
    EXPECT_EQ(Challenges().GetChallengeLevelData({2024, 1, 1}), nullptr);
}

// The month's record carries the difficulty for the next day to be started, while a started day
// keeps the one it got. Only the outcome of a day's first attempt moves the month's value.
TEST_F(DailyChallenge, TheFirstTryOfEachDayMovesTheMonthsDifficulty) {
    Start();
    Player().SetUserDifficultyTier(7);
    const DateTime today = Today();
    const auto day = [&](int n) { return DateTime{today.year, today.month, n}; };
    EXPECT_EQ(NextDifficulty(day(1)), -1);

    // From half the tier, two up for each first-try win, at most 10.
    const std::vector<int> afterWins = {5, 7, 9, 10, 10};
    // The tier of 7 halves to 3, rounded down. The wins then give 5, 7 and 9, and the fourth would
    // give 11 but stops at 10.
    for (int n = 1; n <= 5; ++n) {
        Challenges().StartChallenge(day(n));
        if (n == 1) EXPECT_EQ(NextDifficulty(day(n)), 3);
        Challenges().MarkChallengeComplete(day(n));
        EXPECT_EQ(NextDifficulty(day(n)), afterWins[n - 1]) << n;
    }
    // Day 1 still has 3 although its month has moved on to 10, so replaying a day does not change
    // how hard it is.
    EXPECT_EQ(Challenges().GetDifficulty(day(1)), 3) << "fixed when the day was started";
    EXPECT_EQ(Challenges().GetDifficulty(day(5)), 10);

    // Losses at the first try: ceil(0.75 x 10) = 8, then 6; a second loss of one day moves nothing.
    Finish(day(6), false);
    EXPECT_EQ(NextDifficulty(day(6)), 8);
    Finish(day(7), false);
    EXPECT_EQ(NextDifficulty(day(7)), 6);
    Challenges().OnAttemptFailed(day(7));
    EXPECT_EQ(NextDifficulty(day(7)), 6);
    EXPECT_EQ(Challenges().GetAttemptsForChallenge(day(7)), 2);

    // Lost once, then won: two attempts, and only the loss moved the difficulty (ceil 4.5).
    Finish(day(8), false);
    // The win is the day's second attempt. It completes the day but leaves the 5 that the loss
    // made of 6.
    Challenges().MarkChallengeComplete(day(8));
    EXPECT_EQ(Challenges().GetAttemptsForChallenge(day(8)), 2);
    EXPECT_EQ(Challenges().GetDailyChallengeCompletion(day(8)), DailyChallengeCompletion::Completed);
    EXPECT_EQ(NextDifficulty(day(8)), 5);

    // A second win of a won day counts nothing, and neither does a day never started.
    const int trophies = Player().GetTrophyRecords().front().completionCount;
    Challenges().MarkChallengeComplete(day(8));
    Challenges().MarkChallengeComplete(day(20));
    Challenges().OnAttemptFailed(day(21));
    EXPECT_EQ(Player().GetTrophyRecords().front().completionCount, trophies);
    EXPECT_EQ(Challenges().GetDayRecord(day(20)), nullptr);
    // Days 1 to 5 and day 8 are won; 6 and 7 were lost, and 20 and 21 were never started.
    EXPECT_EQ(Challenges().GetCompletedDays(today.year, today.month), 6);

    // Another month starts again from half the tier.
    const DateTime nextMonth = AddDays(DateTime{today.year, today.month, 28}, 7);
    // Seven days on from the 28th is in the following month whatever this one's length: the 4th
    // after 31 days, the 7th after 28. The tier is still 7, so the new record starts at 3 and not
    // at the 5 of the month before.
    Challenges().StartChallenge(nextMonth);
    EXPECT_EQ(NextDifficulty(nextMonth), 3);
}

// Rounding up sets a floor to the fall: 5 gives 3.75 and so 4, but 3 gives 2.25 and so 3 again,
// and 1 stays 1.
TEST_F(DailyChallenge, LossesLowerTheDifficultyByAQuarterRoundedUp) {
    Start();
    for (const auto& [before, after] :
         std::vector<std::pair<int, int>>{{10, 8}, {8, 6}, {5, 4}, {3, 3}, {1, 1}, {0, 0}}) {
        MonthChallengeRecord month{.month = 3, .year = 2024, .nextDifficulty = before};
        // Replacing the records also drops the day lost in the previous pass, so that each loss is
        // a first attempt again. With a month's record in place, the start takes its value and not
        // half the tier.
        Player().SetMonthlyChallengeRecords({month});
        Finish({2024, 3, 9}, false);
        EXPECT_EQ(NextDifficulty({2024, 3, 9}), after) << before;
    }
}

// The day of the win decides the kind of completion: today's challenge won today is a same-day
// one, yesterday's won today is a plain one.
TEST_F(DailyChallenge, AWinOnItsOwnDayCountsAsSameDayAndEveryWinIsCountedForTheMonthsTrophy) {
    Start();
    const DateTime today = Today();
    const DateTime yesterday = AddDays(today, -1);
    Finish(today, true);
    Finish(yesterday, true);
    EXPECT_EQ(Challenges().GetDailyChallengeCompletion(today), DailyChallengeCompletion::SameDayCompleted);
    EXPECT_EQ(Challenges().GetDailyChallengeCompletion(yesterday), DailyChallengeCompletion::Completed);
    EXPECT_EQ(Challenges().GetStatusForDate(AddDays(today, 1)), DailyChallengeDateStatus::Unavailable);
    // Today stays available after its win, because the status tells whether the date has come and
    // the completion is asked for separately.
    EXPECT_EQ(Challenges().GetStatusForDate(today), DailyChallengeDateStatus::Available);
    EXPECT_EQ(Challenges().GetStatusForDate({}), DailyChallengeDateStatus::Inactive);
    int counted = 0;
    // Summed over the records because yesterday may belong to the month before, when today is a
    // first.
    for (const TrophyRecord& record : Player().GetTrophyRecords()) counted += record.completionCount;
    EXPECT_EQ(counted, 2);
}

// A win adds one to its month's record, or puts a new record where its date belongs. April goes
// from 9 to 10 wins and so to silver, January has its gold from 31 of 31, and the three new months
// have one win each, too few for a trophy.
TEST_F(DailyChallenge, TrophyRecordsStayNewestFirstAndAMonthsTrophyRisesWithItsWins) {
    Start();
    Player().SetTrophyRecords(
        {{.month = 4, .year = 2024, .completionCount = 9}, {.month = 1, .year = 2024, .completionCount = 31}});
    Trophies().OnChallengeCompleted({2024, 3, 12});
    Trophies().OnChallengeCompleted({2024, 5, 2});
    Trophies().OnChallengeCompleted({2023, 12, 2});
    Trophies().OnChallengeCompleted({2024, 4, 30});
    std::vector<std::pair<int, int>> order;
    for (const TrophyRecord& record : Player().GetTrophyRecords()) order.emplace_back(record.year, record.month);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{2024, 5}, {2024, 4}, {2024, 3}, {2024, 1}, {2023, 12}}));
    EXPECT_EQ(Trophies().GetTrophyCount(TrophyType::Silver), 1);
    EXPECT_EQ(Trophies().GetTrophyCount(TrophyType::Gold), 1);
    // The player's statistics must follow the records, since they hold a count of their own.
    EXPECT_EQ(Player().GetPlayerStats().silverTrophies, 1);

    struct Month {
        int year, month, wins;
        TrophyType trophy;
    };
    // Bronze takes 5 wins and silver 10, but gold takes all the days of the month. So 28 wins are
    // gold in February 2023 and silver in February 2024, which has 29 days.
    for (const Month& m : {Month{2024, 2, 29, TrophyType::Gold}, Month{2024, 2, 28, TrophyType::Silver},
                           Month{2023, 2, 28, TrophyType::Gold}, Month{2024, 6, 10, TrophyType::Silver},
                           Month{2024, 6, 9, TrophyType::Bronze}, Month{2024, 6, 5, TrophyType::Bronze},
                           Month{2024, 6, 4, TrophyType::None}}) {
        EXPECT_EQ(TrophyController::GetTrophyForRecord({.month = m.month, .year = m.year, .completionCount = m.wins}),
                  m.trophy)
            << m.year << "-" << m.month << ": " << m.wins;
    }
}

TEST_F(DailyChallenge, TheShippedConfigurationPaysForAWonChallengeAndAllowsContinuesAndChestVideos) {
    // Read from the asset itself, because the fixture has put its own challenge configuration in
    // place of the shipped one.
    const json::Value shipped = json::Parse(Files::ReadAsset("remote_config.json").value()).value();
    EXPECT_EQ(shipped["daily_reward_ab"].AsInt(), 1);
    const json::Value& challenge = shipped["daily_challenge"];
    EXPECT_EQ(challenge["unlockLevel"].AsInt(), 15);
    EXPECT_GT(challenge["challengeCoinRewards"].AsInt(), 0);
    for (const char* limit : {"freeTimeUpRVDailyLimit", "freeTimeUpRVLevelLimit", "spenderTimeUpRVDailyLimit",
                              "spenderTimeUpRVLevelLimit"}) {
        EXPECT_GT(challenge[limit].AsInt(), 0) << limit;
    }
    for (const char* limit : {"freePerChestLimit", "freeDailyLimit", "adFreePerChestLimit", "adFreeDailyLimit",
                              "spenderPerChestLimit", "spenderDailyLimit"}) {
        EXPECT_GT(shipped["chest_RV_limits"][limit].AsInt(), 0) << limit;
    }
}

// Until a fetched configuration says otherwise the challenges open past level 15.
TEST_F(DailyChallenge, WithoutTheirConfigurationTheChallengesOpenPastLevelFifteen) {
    // Takes away what the fixture's constructor configured, so that the unlock level comes from
    // the default.
    Configure("daily_challenge", nullptr);
    WaitForMenu();
    EXPECT_EQ(Controllers().ConfigController->DailyChallengeConfig->unlockLevel, 15);
    // Level 15 itself is still locked, as the player's level must be above the unlock level.
    Do("give level 15\nhome\ntap #tab-daily\nwait 1");
    EXPECT_TRUE(Shows("Pass Level 15\nto unlock Daily Challenges"));
}

// Once, when the challenges unlock, the menu's arrival shows their introduction and nothing else.
TEST_F(DailyChallenge, TheIntroductionComesOnceAfterTheUnlockLevelAndLeadsToTheCalendar) {
    // The game first starts at level 1, so that its first arrival at the menu cannot use up the
    // introduction before the level is raised.
    WaitForMenu();
    Do("home");
    EXPECT_FALSE(Challenges().ShouldShowDailyChallengePopup()) << "level 1";
    Player().SetUserLevel(15);
    EXPECT_FALSE(Challenges().ShouldShowDailyChallengePopup()) << "the level must be above the unlock level";
    Player().SetUserLevel(16);
    EXPECT_TRUE(Challenges().ShouldShowDailyChallengePopup());
    Player().SetPlayerSeenProfile();  // the profile's introduction, which also comes past level 9, is not the subject

    Do("restart\nuntil popup DailyChallengePopup\nwait 1");
    // The stored key is what makes the introduction come once: it is still there after the next
    // restart, at a level that would otherwise show it.
    EXPECT_TRUE(Prefs::HasKey(DailyChallengeController::ShownPopupKey));
    EXPECT_FALSE(Challenges().ShouldShowDailyChallengePopup());
    Do("tap #play\nwait 1");
    EXPECT_TRUE(State("/popup").IsNull()) << "nothing else on that arrival";
    EXPECT_EQ(Scenes::Root().FindInChildren<MenuUI>()->CurrentMenuPage(), MenuPages::DailyMenu);
    EXPECT_TRUE(Shows("Play " + DailyChallengeController::GetLongDateString(Today())));

    Do("restart\nuntil scene MenuScene\nwait 3");
    // Compared by name, because another popup may come on this arrival.
    EXPECT_NE(State("/popup").AsText(), "DailyChallengePopup");
}

// The records of a month are kept until 90 whole days after its first, counted in UTC.
class DailyChallengePruning : public DailyChallenge, public testing::WithParamInterface<std::pair<int, bool>> {};

// From March 1, May 30 is 31 + 30 + 29 = 90 days away and May 31 is 91. At noon the first is still
// 90 whole days, so March is kept, and a day later it goes.
TEST_P(DailyChallengePruning, DropsAMonthOnlyMoreThanNinetyDaysAfterItsFirst) {
    const auto [mayDay, isKept] = GetParam();
    options.engine.virtualNow = DateTime{2024, 5, mayDay, 12}.ToUnix();
    Start();
    // The May record is far from the limit and must stay in both cases, which shows that the
    // pruning takes the old month and not just one of the two.
    Player().SetMonthlyChallengeRecords({{.month = 3, .year = 2024}, {.month = 5, .year = 2024}});
    Challenges().PruneOldRecords();
    const auto& months = Player().GetMonthlyChallengeRecords();
    ASSERT_EQ(months.size(), isKept ? 2u : 1u);
    EXPECT_EQ(months.back().month, 5);
}

INSTANTIATE_TEST_SUITE_P(Days, DailyChallengePruning, testing::Values(std::pair{30, true}, std::pair{31, false}));

// The calendar

class CalendarTab : public DailyChallenge {
protected:
    // Level 20 is past the unlock level of 15, so the tab opens on the calendar and not on the
    // text that tells how to unlock it.
    CalendarTabUI& OpenCalendar() {
        WaitForMenu();
        Do("give level 20\nhome\ntap #tab-daily\nwait 1");
        return *Scenes::Root().FindInChildren<CalendarTabUI>();
    }

    /// The calendar's trophy bar, which shows its fill and no text.
    static float TrophyBar() { return Scenes::Root().FindNode("trophy-progress")->Find<ProgressBarWidget>()->Value(); }
    static std::string PlayText() { return CalendarButton("play-challenge").CaptionLabel().Text(); }
    static ButtonWidget& CalendarButton(const char* name) {
        return *Scenes::Root().FindNode(name)->Find<ButtonWidget>();
    }
};

// Day n stands in cell w + n - 1, where w is the weekday of the first, with Sunday as 0. The
// calendar goes no further than the current month and the one before it.
TEST_F(CalendarTab, LaysEachMonthOutInSixWeeksFromSunday) {
    options.engine.virtualNow = DateTime{2024, 3, 10, 12}.ToUnix();
    CalendarTabUI& calendar = OpenCalendar();
    // February 2024 starts on a Thursday and fills five weeks; March 2024 starts on a Friday and needs six.
    EXPECT_EQ(calendar.ShownMonth(), 3);
    // Friday is 5, and 5 + 31 = 36 cells do not fit in the five rows of 35, so the sixth is
    // needed.
    EXPECT_FALSE(calendar.IsLastRowEmpty());
    EXPECT_EQ(calendar.CellAt(5).ItemDate(), (DateTime{2024, 3, 1}));
    EXPECT_FALSE(CalendarButton("next-month").IsInteractable());
    EXPECT_TRUE(CalendarButton("previous-month").IsInteractable());

    Do("sounds\ntap #previous-month");
    EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array()) << "a step between months is silent";
    EXPECT_EQ(calendar.ShownMonth(), 2);
    // Thursday is 4, and 4 + 29 = 33 cells fit in five rows: day 1 is in cell 4 and day 29 in cell
    // 32.
    EXPECT_TRUE(calendar.IsLastRowEmpty());
    EXPECT_FALSE(CalendarButton("previous-month").IsInteractable()) << "two months only";
    EXPECT_TRUE(CalendarButton("next-month").IsInteractable());
    EXPECT_TRUE(Shows("February 2024"));
    // The month's length, which is the number of wins its gold trophy takes.
    EXPECT_TRUE(Shows("29 wins"));
    std::vector<std::string> cells;
    for (int k = 0; k < 42; ++k) cells.push_back(calendar.CellAt(k).CellName());
    EXPECT_EQ(cells[3], "no-day");
    EXPECT_EQ(cells[4], "day-1");
    EXPECT_EQ(cells[32], "day-29");
    EXPECT_EQ(cells[33], "no-day");
    EXPECT_EQ(Challenges().lastSelectedDate, (DateTime{2024, 2, 1})) << "its first selected";
}

// The fill runs evenly between the trophies, not over the whole month. Seven wins are 0.25 + 2/5
// of 0.25 = 0.35, and 20 of 30 are halfway from 10 to 30, so 0.75.
TEST_F(CalendarTab, TheTrophyBarFillsAQuarterAtBronzeHalfAtSilverAndWholeAtGold) {
    for (const auto& [completed, days, fill] : std::vector<std::tuple<int, int, float>>{
             {0, 30, 0}, {5, 30, 0.25f}, {7, 30, 0.35f}, {10, 30, 0.5f}, {20, 30, 0.75f}, {30, 30, 1}, {29, 29, 1}}) {
        EXPECT_FLOAT_EQ(CalendarTabUI::ProgressFill(completed, days), fill) << completed << " of " << days;
    }
}

TEST_F(CalendarTab, ThePlayButtonFollowsTheSelectedDay) {
    CalendarTabUI& calendar = OpenCalendar();
    const DateTime today = Today();
    EXPECT_EQ(PlayText(), "Play " + DailyChallengeController::GetLongDateString(today));
    EXPECT_TRUE(CalendarButton("play-challenge").IsInteractable());

    // On the last day of a month tomorrow has no cell on the shown page, and this part is passed
    // over.
    if (DateListItem* tomorrow = calendar.FindCell(AddDays(today, 1))) {
        Do("tap #" + tomorrow->CellName());
        EXPECT_EQ(PlayText(), "Day Unavailable");
        EXPECT_FALSE(CalendarButton("play-challenge").IsInteractable());
    }
    Finish(today, true);
    // The win was reported to the controller directly, so the calendar is shown again to take it
    // in before the day is tapped.
    calendar.OnShow();
    Do("tap #" + calendar.FindCell(today)->CellName());
    EXPECT_EQ(PlayText(), "Day Complete");
    EXPECT_FALSE(CalendarButton("play-challenge").IsInteractable());
}

// Played as a player plays them: from the calendar, by touches, a day at a time.

class ChallengeMonth : public CalendarTab {
protected:
    // The morning hour leaves fourteen hours for the time that playing itself takes: the month
    // below skips a whole day after each round, so that time adds up and must not push the date
    // ahead.
    ChallengeMonth() {
        // The first of a month at ten in the morning, a Friday.
        options.engine.virtualNow = DateTime{2027, 1, 1, 10}.ToUnix();
    }

    /// Small trays, so that a month plays quickly; the days keep their places in the table.
    void UseSmallLevels() {
        // All 372 places are filled, so each date finds a level whatever its place. Eight tiles
        // are matched quickly, and 60 seconds make a loss on the clock short.
        Challenges().SetLevelTable(std::vector<DailyChallengeLevelDTO>(372, {.Rows = 2, .Columns = 4, .Time = 60}));
    }

    /// The menu's own popups may still come after the way home; they are sent away.
    void OpenChallengesPage() {
        Do("home\ntap #tab-daily\nwait 1");
        // At most eight popups are closed, so one that cannot be closed does not hang the test.
        // The comma binds loosest, so the wait runs in each pass, whichever of the two tries
        // worked.
        for (int i = 0; i < 8 && !State("/popup").IsNull(); ++i) Try("tap #close") || Try("back"), Do("wait 0.5");
    }

    /// Picks the day on the calendar, plays it and wins or runs out of time, and comes back to the menu.
    void PlayByTouch(const DateTime& date, bool win) {
        OpenChallengesPage();
        Do(fmt::format("tap #day-{}\nwait 0.3", date.day));
        ASSERT_EQ(PlayText(), "Play " + DailyChallengeController::GetLongDateString(date));
        Do("tap #play-challenge\nuntil popup PreLevelPowerUpPopup\nwait 0.5");
        // A day that has passed is played for a video, today's with the plain button.
        Do(date < Today() ? "tap #play-video" : "tap #play");
        Do("until scene GameplayScene\nplay");
        if (win) {
            Do("match all");
        } else {
            // Longer than the 60 seconds of the small levels, so the time is surely up.
            Do("wait 65\nuntil popup TimeUpPopup\nwait 1\ntap #give-up");
        }
        Do("home");
    }
};

// One win a day makes the count equal the day, except on day 20, which is left out and made up on
// day 21. So there are 19 wins after day 20, 21 after day 21 and 31 at the end, enough for gold.
TEST_F(ChallengeMonth, AMonthWonDayByDayEarnsEachTrophyOnTheCalendarAndTheShelf) {
    WaitForMenu();
    Do("give level 20");
    UseSmallLevels();
    int won = 0;
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        const DateTime today = Today();
        ASSERT_EQ(today, (DateTime{2027, 1, day}));
        if (day == 10) {
            // Lost on the clock, then played again the same day and won.
            PlayByTouch(today, false);
            EXPECT_EQ(Challenges().GetAttemptsForChallenge(today), 1);
            // The lost attempt is counted but does not complete the day, which leaves the second
            // one free to earn the same-day completion.
            EXPECT_EQ(Challenges().GetDailyChallengeCompletion(today), DailyChallengeCompletion::None);
        }
        if (day == 21) {
            // Yesterday was left out; it is played today, for a video, and counts without a crown.
            const DateTime yesterday = AddDays(today, -1);
            PlayByTouch(yesterday, true);
            EXPECT_EQ(Challenges().GetDailyChallengeCompletion(yesterday), DailyChallengeCompletion::Completed);
            ++won;
        }
        if (day != 20) {
            PlayByTouch(today, true);
            EXPECT_EQ(Challenges().GetDailyChallengeCompletion(today), DailyChallengeCompletion::SameDayCompleted);
            EXPECT_EQ(Challenges().GetAttemptsForChallenge(today), day == 10 ? 2 : 1);
            ++won;
        }
        EXPECT_EQ(Challenges().GetCompletedDays(2027, 1), won);

        // January has 31 days, so gold comes with the last win alone.
        const TrophyType expected = won == 31   ? TrophyType::Gold
                                    : won >= 10 ? TrophyType::Silver
                                    : won >= 5  ? TrophyType::Bronze
                                                : TrophyType::None;
        EXPECT_EQ(TrophyController::GetTrophyForRecord(Player().GetTrophyRecords().front()), expected);
        // The days on which bronze, silver and gold are first reached; the bar should then stand
        // at a quarter, a half and full.
        if (day == 5 || day == 10 || day == 31) {
            OpenChallengesPage();
            EXPECT_FLOAT_EQ(TrophyBar(), CalendarTabUI::ProgressFill(won, 31));
            EXPECT_FALSE(Shows(fmt::format("{}/31", won))) << "the bar is a fill alone";
            Do("tap #trophies\nwait 0.5");
            EXPECT_TRUE(Shows("Jan 2027"));
            const auto count = [](const char* name) {
                return Scenes::Root().FindNode(name)->Find<LabelWidget>()->Text();
            };
            EXPECT_EQ(count("trophy-wins"), std::to_string(won)) << "the month's row counts its wins";
            // A month has one trophy at a time: a better one replaces the lower, so the shelf
            // shows a single 1 among the three counts.
            EXPECT_EQ(count("gold-trophies"), won == 31 ? "1" : "0");
            EXPECT_EQ(count("silver-trophies"), won == 10 ? "1" : "0");
            EXPECT_EQ(count("bronze-trophies"), won == 5 ? "1" : "0");
            Do("tap #calendar");
        }
        Do("skip 86400");
    }
    // In February the calendar comes back to the day last picked, in the month before; it goes on to this one.
    OpenChallengesPage();
    EXPECT_TRUE(Shows("January 2027"));
    EXPECT_FLOAT_EQ(TrophyBar(), 1);
    // January is already the earlier of the two months that the calendar offers in February.
    EXPECT_FALSE(CalendarButton("previous-month").IsInteractable());
    Do("tap #next-month\nwait 0.5");
    EXPECT_TRUE(Shows("February 2027"));
    EXPECT_FLOAT_EQ(TrophyBar(), 0);
    EXPECT_TRUE(Shows("28 wins"));
    // The gold of January stays in the statistics after the month has changed.
    EXPECT_EQ(Player().GetPlayerStats().goldTrophies, 1);
}

// The challenge's day is the device's calendar day, whatever UTC says: it turns at local midnight.
class ChallengeZones : public CalendarTab, public testing::WithParamInterface<const char*> {};

TEST_P(ChallengeZones, TheDayTurnsAtLocalMidnight) {
    options.engine.timeZone = GetParam();
    CalendarTab::OpenCalendar();
    const DateTime now = Controllers().TimeController->GetServerLocalDateTime();
    // Worked out from the local time: at 10:00:00 it is 86400 - 36000 = 50400 seconds. The skip
    // stops five seconds short of midnight, and the later one of ten seconds passes it.
    const int toMidnight = SecondsPerDay - (now.hour * SecondsPerHour + now.minute * SecondsPerMinute + now.second);
    Do(fmt::format("skip {}", toMidnight - 5));
    const DateTime today = Today();
    const DateTime tomorrow = AddDays(today, 1);
    EXPECT_EQ(today, now.Date());
    EXPECT_EQ(Challenges().GetStatusForDate(tomorrow), DailyChallengeDateStatus::Unavailable);
    Finish(today, true);
    EXPECT_EQ(Challenges().GetDailyChallengeCompletion(today), DailyChallengeCompletion::SameDayCompleted);

    Do("skip 10");
    EXPECT_EQ(Today(), tomorrow);
    const DateTime utc = Controllers().TimeController->GetServerUTCDateTime().Date();
    // Berlin and Kiritimati are ahead of UTC, so just after their midnight UTC still has the day
    // before. In Kiritimati, 14 hours ahead, it is then about ten in the morning there.
    EXPECT_EQ(utc != tomorrow, std::string(GetParam()) != "UTC") << "the UTC day turns at another hour";
    EXPECT_EQ(Challenges().GetStatusForDate(tomorrow), DailyChallengeDateStatus::Available);
    Do("home\ntap #tab-daily\nwait 0.5");
    Do("tap #day-" + std::to_string(tomorrow.day) + "\nwait 0.3");
    EXPECT_EQ(PlayText(), "Play " + DailyChallengeController::GetLongDateString(tomorrow));
    // Yesterday's win, were it only now, would count without the crown.
    Player().SetMonthlyChallengeRecords({});
    // With its record cleared the day can be won again; otherwise this second win would count for
    // nothing and the same-day completion would stay. The variable still holds the day that has
    // just ended.
    Finish(today, true);
    EXPECT_EQ(Challenges().GetDailyChallengeCompletion(today), DailyChallengeCompletion::Completed);
}

INSTANTIATE_TEST_SUITE_P(Zones, ChallengeZones, testing::Values("UTC", "Europe/Berlin", "Pacific/Kiritimati"),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the slash is dropped: "Europe/Berlin" becomes
                             // "EuropeBerlin".
                             std::string name = info.param;
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char may hold.
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace
}  // namespace tandix
