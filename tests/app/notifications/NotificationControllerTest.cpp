/*
 * Checks which local notifications are planned when the player leaves the game, and for when. The
 * tests bring the player to a level and a moment, pause and resume to have the set planned anew,
 * and look it up by id in the local notification service. The last one lets a notification fall
 * due during the pause and opens it on return.
 */
#include "core/notifications/ZundLocalNotificationController.h"
#include "core/time/Calendar.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "local/sdk/LocalNotifications.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"

namespace tandix {
namespace {

using testing::ElementsAre;

class NotificationControllerTest : public GameTest {
protected:
    // Gives a reference, not a copy, so read what is needed before leaving again. The cast throws
    // if the service in use isn't the local one.
    const std::map<int, Notification>& ScheduleByLeaving() {
        Do("pause\nresume");
        return dynamic_cast<LocalNotifications&>(Service<Notifications>()).Scheduled();
    }

    static DateTime FireTime(const Notification& notification) { return DateTime::FromUnix(notification.fireTime); }
};

TEST_F(NotificationControllerTest, TheSetFollowsThePlayer) {
    ConfigureEverything();
    Do("until scene MenuScene\ngive level 10");
    EXPECT_THAT(ScheduleByLeaving(),
                ElementsAre(testing::Key(2), testing::Key(101), testing::Key(103), testing::Key(107)));

    Do("give level 11");
    const auto& scheduled = ScheduleByLeaving();
    // One level more takes the set from four notifications to eight.
    EXPECT_EQ(scheduled.size(), 8u);
    EXPECT_EQ(FireTime(scheduled.at(2)), (DateTime{2026, 1, 12, 15})) << "today's weekday means next week's";
    EXPECT_EQ(FireTime(scheduled.at(205)), (DateTime{2026, 1, 9, 5}));
    EXPECT_EQ(scheduled.at(250).data, "StarTournamentEndingSunday");
    // Counted from the moment of leaving, not tied to a time of day as the two above are.
    EXPECT_EQ(scheduled.at(107).fireTime, WallClock::Now() + 7 * SecondsPerDay);
}

TEST_F(NotificationControllerTest, TheChallengeReminderIsForTheNextFourOClock) {
    // In this notation the zone is two hours ahead of UTC, so four o'clock is 14:00 UTC. The clock
    // starts at 15:58 local time, two minutes before the reminder.
    options.engine.timeZone = "EET-2";
    options.engine.virtualNow = DateTime{2026, 1, 24, 13, 58}.ToUnix();
    Do("until scene MenuScene\ngive level 16");
    EXPECT_EQ(FireTime(ScheduleByLeaving().at(6)), (DateTime{2026, 1, 24, 14}));

    // Brings the clock to four o'clock exactly. Today's reminder, id 6, no longer counts, and the
    // next is id 7 a day later.
    Do("skip 120");
    const auto& scheduled = ScheduleByLeaving();
    EXPECT_FALSE(scheduled.contains(6));
    EXPECT_EQ(FireTime(scheduled.at(7)), (DateTime{2026, 1, 25, 14}));
}

TEST_F(NotificationControllerTest, ADayWhoseChallengeIsWonHasNoReminder) {
    options.engine.timeZone = "EET-2";
    options.engine.virtualNow = DateTime{2026, 1, 20, 10}.ToUnix();
    Do("until scene MenuScene\ngive level 16");
    // Shows that the reminder is there before the win, so its absence below is due to the win
    // alone.
    EXPECT_EQ(FireTime(ScheduleByLeaving().at(6)), (DateTime{2026, 1, 20, 14}));

    DailyChallengeController& challenges = *Controllers().DailyChallengeController;
    challenges.StartChallenge({2026, 1, 20});
    challenges.MarkChallengeComplete({2026, 1, 20});
    EXPECT_FALSE(ScheduleByLeaving().contains(6));
}

TEST_F(NotificationControllerTest, WhatCameDueInTheBackgroundShowsOnReturn) {
    Do("until scene MenuScene");
    ZundLocalNotificationController::Instance().RegisterForLocalNotifications();
    // 90000 seconds are 25 hours, all spent in the background, by which time notification 101 has
    // come due.
    Do("pause\nskip 90000\nresume\nwait 0.5");
    EXPECT_TRUE(Shows("🎁 Come and Claim Free Gold! 🎁"));
    Do("tap #notification");
    // The tap must be handed on as the notification that opened the game, with its id.
    EXPECT_EQ(Service<Notifications>().TakeOpeningNotification().value().id, 101);
}

}  // namespace
}  // namespace tandix
