/*
 * Keeps the push token in Prefs under a single key, so that setting an empty token removes the
 * entry instead of storing an empty text.
 */
#include "core/notifications/RemoteNotificationController.h"

#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

constexpr const char* PushTokenKey = "PushToken";

}  // namespace

std::string RemoteNotificationController::GetPushToken() const {
    return Prefs::GetString(PushTokenKey);
}

void RemoteNotificationController::SetPushToken(const std::string& token) {
    if (token.empty()) return Prefs::DeleteKey(PushTokenKey);
    Prefs::SetString(PushTokenKey, token);
}

}  // namespace tandix
