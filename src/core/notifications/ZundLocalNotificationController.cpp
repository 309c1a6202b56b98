/*
 * Passes local reminders to the platform's notification service, all on one Android channel.
 * Initialize has to come first, since the other calls test its flag and return silently without
 * it. Both ways of scheduling reduce their time to one absolute fire time and meet in Schedule.
 */
#include "core/notifications/ZundLocalNotificationController.h"

#include "platform/runtime/Log.h"
#include "platform/sdk/Notifications.h"

namespace tandix {

void ZundLocalNotificationController::Initialize(bool cancelPendingNotifications) {
    // Sets the flag and reads its old value in one step. A second call ends here, so its cancel
    // argument has no effect.
    if (std::exchange(_isInitialized, true)) return;
    Service<Notifications>().Initialize({_androidChannelId, "Notifications", "Main notifications"});
    // Works only because the flag is already set above; CancelAllNotifications tests it.
    if (cancelPendingNotifications) CancelAllNotifications();
}

void ZundLocalNotificationController::CancelAllNotifications() {
    if (_isInitialized) Service<Notifications>().CancelAll();
}

void ZundLocalNotificationController::RegisterForLocalNotifications() {
    if (!_isInitialized) return;
    Service<Notifications>().RequestPermission(
        [](bool isGranted) { Log::Info("Permission result: {}", isGranted ? "Granted" : "Denied"); });
}

void ZundLocalNotificationController::ScheduleNotificationAfter(const std::string& title, const std::string& text,
                                                                int id, const std::string& data, int delaySeconds) {
    // With the clock at 1000, a delay of 60 gives a fire time of 1060.
    Schedule(title, text, id, data, WallClock::Now() + delaySeconds);
}

void ZundLocalNotificationController::ScheduleNotificationAt(const std::string& title, const std::string& text, int id,
                                                             const std::string& data, const DateTime& localTime) {
    Schedule(title, text, id, data, WallClock::FromLocal(localTime));
}

void ZundLocalNotificationController::Schedule(const std::string& title, const std::string& text, int id,
                                               const std::string& data, int64_t fireTime) {
    if (!_isInitialized) return;
    Service<Notifications>().Schedule({id, title, text, data, _androidChannelId, "icon_small", "icon_large", fireTime});
}

}  // namespace tandix
