#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// Decides which reminders to schedule. The whole set is rebuilt each time the app loses focus.
class NotificationController : public Component {
public:
    /// The ids. The free gift adds its day count, the star tournament its weekday.
    enum class NotificationType {
        LifeFull = 1,
        NewPack = 2,
        TeamChestStarted = 3,
        TeamTournamentStarted = 4,
        TeamTournamentEnding = 5,
        DailyChallenge = 6,
        DailyChallengeMonthly = 7,
        FreeGift = 100,
        StarTournamentStarted = 200,
        StarTournamentEnding = 250,
    };

    void ScheduleNotifications();
    /// Reports the notification that brought the app up, if one did.
    void CheckClickedNotifs();

private:
    void OnStart() override;
    void OnApplicationFocus(bool hasFocus) override;
    void SetFreeGiftNotifications();
    void SetWeeklyNotifications();
    void SetDailyChallengeNotification();
    void SetLifeFullNotification();

    bool _initialized = false;
};

}  // namespace tandix
