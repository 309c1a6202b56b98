#pragma once

#include <string>

#include "platform/runtime/Component.h"

namespace tandix {

/// Holds the token of a push service. The game uses none: its reminders are all scheduled on the device.
class RemoteNotificationController : public Component {
public:
    std::string GetPushToken() const;
    /// The empty text forgets it.
    void SetPushToken(const std::string& token);

    void RegisterRemoteNotification() {}
    void SubscribeToTopic(const std::string& /*topic*/) {}
    void UnsubscribeToTopic(const std::string& /*topic*/) {}
};

}  // namespace tandix
