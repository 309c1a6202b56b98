/*
 * Schedules the local reminders that call a player back, and reports the one that was tapped.
 * Losing focus cancels everything and schedules the set again from the current config and player
 * state; gaining focus looks for a tapped notification. Nothing happens until OnStart has
 * initialized the scheduler. Reminders are told apart by integer ids, built from a type's base
 * number plus an offset where one type is scheduled several times.
 */
#include "app/notifications/NotificationController.h"

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/notifications/LocalNotifDTO.h"
#include "core/notifications/ZundLocalNotificationController.h"
#include "core/time/TimeController.h"
#include "economy/lives/LifeController.h"
#include "guild/GuildController.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/daily_challenge/DailyChallengeDTO.h"
#include "platform/sdk/Notifications.h"
#include "player/record/UserController.h"
#include "ranking/tournament/TournamentController.h"

namespace tandix {
namespace {

using Type = NotificationController::NotificationType;

constexpr const char* GameTitle = "Tandix";
constexpr int ChallengeReminderHour = 16;  // local
constexpr int MonthlyReminderDay = 25;

// Who a weekly reminder is meant for. It is checked while scheduling, so joining a guild takes
// effect at the next rebuild.
enum class Audience { Everybody, TournamentPlayers, GuildMembers };

// One row of the weekly table, scheduled once for each of its days.
struct WeeklyReminder {
    Type type;
    const char* name;
    const char* title;
    Audience audience;
    std::vector<DayOfWeek> days;  // with several, the weekday is part of the id and of the data
    int hourUtc;
    bool isEnabled;
    std::string text;
};

// The table is built anew on each call, because its switches and texts are copied from the config.
// The field order of WeeklyReminder must match the rows, which are filled by position.
std::vector<WeeklyReminder> WeeklyReminders(const LocalNotifDTO& config) {
    using enum DayOfWeek;
    using enum Audience;
    return {
        {Type::NewPack,
         "NewPack",
         "Hi, are you free now? 🙈 🙉 🙊",
         Everybody,
         {Monday},
         15,
         config.packNotificationEnabled,
         config.packNotificationText},
        {Type::StarTournamentStarted,
         "StarTournamentStarted",
         "Star Tournament started!",
         TournamentPlayers,
         {Monday, Friday},
         5,
         config.starTournamentStartedNotificationEnabled,
         config.starTournamentStartedNotificationText},
        {Type::StarTournamentEnding,
         "StarTournamentEnding",
         "Last Hours of Star Tournament 🏆",
         TournamentPlayers,
         {Thursday, Sunday},
         5,
         config.starTournamentEndingNotificationEnabled,
         config.starTournamentEndingNotificationText},
        {Type::TeamChestStarted,
         "TeamChestStarted",
         "Team Chest started!",
         GuildMembers,
         {Tuesday},
         5,
         config.teamChestStartedNotificationEnabled,
         config.teamChestStartedNotificationText},
        {Type::TeamTournamentStarted,
         "TeamTournamentStarted",
         "Team Tournament started!",
         GuildMembers,
         {Saturday},
         5,
         config.teamTournamentStartedNotificationEnabled,
         config.teamTournamentStartedNotificationText},
        {Type::TeamTournamentEnding,
         "TeamTournamentEnding",
         "Last Hours of Team Tournament 🏆",
         GuildMembers,
         {Sunday},
         4,
         config.teamTournamentEndingNotificationEnabled,
         config.teamTournamentEndingNotificationText},
    };
}

// An audience without a case of its own counts as everybody.
bool IncludesPlayer(Audience audience) {
    switch (audience) {
        case Audience::TournamentPlayers: return Controllers().TournamentController->IsUserAvailableToJoinTournament();
        case Audience::GuildMembers: return Controllers().GuildController->IsUserJoinedGuild();
        default: return true;
    }
}

// Offsets must stay smaller than the gap to the next type, or two reminders share an id. The free
// gift gives 100 + 1, 3 and 7, so 101, 103 and 107; the star tournament's start has 50 ids before
// its ending begins at 250.
int IdOf(Type type, int offset = 0) {
    return static_cast<int>(type) + offset;
}

const LocalNotifDTO& Config() {
    return *Controllers().ConfigController->LocalNotifConfig;
}

ZundLocalNotificationController& Scheduler() {
    return ZundLocalNotificationController::Instance();
}

}  // namespace

void NotificationController::OnStart() {
    Scheduler().Initialize(true);
    // Set after Initialize, since both public methods return early without it. A focus change that
    // comes before the start is thereby ignored, and the check below makes up for it.
    _initialized = true;
    CheckClickedNotifs();
}

void NotificationController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return CheckClickedNotifs();
    ScheduleNotifications();
}

void NotificationController::CheckClickedNotifs() {
    if (!_initialized) return;
    if (const auto opened = Service<Notifications>().TakeOpeningNotification()) {
        Controllers().AnalyticsController->NotificationClicked(opened->title);
    }
}

// Cancelling comes first, so a reminder that has been switched off, or no longer applies,
// disappears. Without a controller manager it returns before cancelling, and the earlier schedule
// stays.
void NotificationController::ScheduleNotifications() {
    if (!_initialized || !ControllerManager::Instance()) return;
    Scheduler().CancelAllNotifications();
    SetFreeGiftNotifications();
    SetWeeklyNotifications();
    SetDailyChallengeNotification();
    SetLifeFullNotification();
}

// The delays count from the moment of scheduling, so each return to the app followed by leaving it
// pushes all three back: 86400, 259200 and 604800 seconds.
void NotificationController::SetFreeGiftNotifications() {
    if (!Config().freeGiftNotificationEnabled) return;
    for (const int day : {1, 3, 7}) {
        Scheduler().ScheduleNotificationAfter(GameTitle, Config().freeGiftNotificationText, IdOf(Type::FreeGift, day),
                                              "FreeGift", day * SecondsPerDay);
    }
}

void NotificationController::SetWeeklyNotifications() {
    for (const WeeklyReminder& reminder : WeeklyReminders(Config())) {
        if (!reminder.isEnabled || !IncludesPlayer(reminder.audience)) continue;
        // A reminder with one day keeps its plain id, as NewPack keeps 2. With several days the
        // weekday goes into id and data, or the second day would have the same id as the first.
        const bool isPerDay = reminder.days.size() > 1;
        for (const DayOfWeek day : reminder.days) {
            // The hour is added to the day's midnight in Unix seconds and the sum is turned into
            // local time, so the reminder comes at the same instant everywhere. Hour 15 adds 54000
            // seconds.
            const int64_t midnight = Controllers().TimeController->GetDateTimeForNextDayOfWeek(day).ToUnix();
            const int id = IdOf(reminder.type, isPerDay ? static_cast<int>(day) : 0);
            const std::string data = reminder.name + (isPerDay ? ToString(day) : "");
            Scheduler().ScheduleNotificationAt(reminder.title, reminder.text, id, data,
                                               WallClock::ToLocal(midnight + reminder.hourUtc * SecondsPerHour));
        }
    }
}

void NotificationController::SetDailyChallengeNotification() {
    const ControllerManager& controllers = Controllers();
    // The unlock level itself doesn't qualify: with an unlock level of 20, reminders start at 21.
    if (controllers.UserController->GetUserLevel() <= controllers.ConfigController->DailyChallengeConfig->unlockLevel)
        return;

    const DateTime now = controllers.TimeController->GetServerLocalDateTime();
    // At 15:59 the reminder falls on today at 16:00; from 16:00 on it moves to tomorrow.
    DateTime time = AddDays(now.Date(), now.hour >= ChallengeReminderHour ? 1 : 0);
    time.hour = ChallengeReminderHour;
    // The completion looked up is that of the reminder's day, which may be tomorrow. If it is
    // anything but None, no reminder is set, and no later day is tried.
    if (controllers.DailyChallengeController->GetDailyChallengeCompletion(time) != DailyChallengeCompletion::None)
        return;

    // On the 25th the monthly reminder takes the place of the daily one. If the monthly one is
    // switched off, that day gets none at all.
    if (time.day == MonthlyReminderDay) {
        if (!Config().dailyChallengeMonthlyNotificationEnabled) return;
        Scheduler().ScheduleNotificationAt(GameTitle, Config().dailyChallengeMonthlyNotificationText,
                                           IdOf(Type::DailyChallengeMonthly), "DailyChallengeMonthly", time);
    } else if (Config().dailyChallengeNotificationEnabled) {
        Scheduler().ScheduleNotificationAt(GameTitle, Config().dailyChallengeNotificationText,
                                           IdOf(Type::DailyChallenge), "DailyChallenge", time);
    }
}

void NotificationController::SetLifeFullNotification() {
    // Despite the method's name, the value serves as a delay in seconds. Zero or less means there
    // is nothing to wait for.
    const int seconds = Controllers().LifeController->CalculateTimestampToFullLife();
    if (seconds <= 0 || !Config().fullLifeNotificationEnabled) return;
    Scheduler().ScheduleNotificationAfter(GameTitle, Config().fullLifeNotificationText, IdOf(Type::LifeFull),
                                          "LifeFull", seconds);
}

}  // namespace tandix
