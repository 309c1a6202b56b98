#pragma once

#include "platform/runtime/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tandix {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    std::string data;
    std::string channelId;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTime = 0;  // unix seconds on the device's clock
};

/// Notifications scheduled on the device itself.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void Initialize(const NotificationChannel& channel) = 0;
    /// Fires once, replacing a scheduled notification of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    /// Both the scheduled and the delivered ones.
    virtual void CancelAll() = 0;
    virtual void RequestPermission(Callback<bool> onAnswered) = 0;
    /// The notification whose tap brought the app up. It is handed out once.
    virtual std::optional<Notification> TakeOpeningNotification() = 0;
};

}  // namespace tandix
