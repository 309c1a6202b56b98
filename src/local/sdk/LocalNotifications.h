#pragma once

#include <map>

#include "platform/sdk/Notifications.h"

namespace tandix {

class Widget;

/// Keeps the schedule in memory. The latest notification that came due while the game was in the background slides
/// in as a banner when the player comes back, once permission has been asked for; it is granted without a prompt.
class LocalNotifications : public Notifications, public Object {
public:
    void Initialize(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override { _scheduled[notification.id] = notification; }
    void CancelAll() override;
    void RequestPermission(Callback<bool> onAnswered) override;
    std::optional<Notification> TakeOpeningNotification() override { return std::exchange(_tapped, {}); }

    /// By id.
    const std::map<int, Notification>& Scheduled() const { return _scheduled; }

private:
    void DeliverDue();
    void ShowBanner(const Notification& notification);
    void HideBanner();

    std::map<int, Notification> _scheduled;
    std::optional<Notification> _tapped;
    Handle<Widget> _banner;
};

}  // namespace tandix
