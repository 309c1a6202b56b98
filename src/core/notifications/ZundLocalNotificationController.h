#pragma once

#include <string>

#include "core/tasks/ZundSingleton.h"
#include "platform/runtime/WallClock.h"

namespace tandix {

/// Owns the notification channel. Every call before `Initialize` is ignored.
class ZundLocalNotificationController : public ZundSingleton<ZundLocalNotificationController> {
public:
    void Initialize(bool cancelPendingNotifications);
    /// Both the scheduled and the delivered ones.
    void CancelAllNotifications();
    /// Asks the OS for permission to post notifications.
    void RegisterForLocalNotifications();

    // Each fires once, by the device's clock.
    void ScheduleNotificationAfter(const std::string& title, const std::string& text, int id, const std::string& data,
                                   int delaySeconds);
    void ScheduleNotificationAt(const std::string& title, const std::string& text, int id, const std::string& data,
                                const DateTime& localTime);

private:
    void Schedule(const std::string& title, const std::string& text, int id, const std::string& data, int64_t fireTime);

    static constexpr const char* _androidChannelId = "channel_id";
    bool _isInitialized = false;
};

}  // namespace tandix
