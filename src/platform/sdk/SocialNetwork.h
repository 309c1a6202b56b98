#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Callback.h"

namespace tandix {

struct AccessToken {
    std::string userId;
    std::string tokenString;  // never to be logged
};

/// The social network's SDK, with its own login screen.
class SocialNetwork {
public:
    struct LoginResult {
        std::string error;  // empty unless the login failed
        bool cancelled = false;
    };
    struct GraphResult {
        std::string error;  // empty on success
        std::string body;   // JSON
    };

    virtual ~SocialNetwork() = default;

    virtual void Initialize(Action onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, Callback<const LoginResult&> onComplete) = 0;
    virtual void LogOut() = 0;
    /// Nothing unless somebody is logged in.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;

    /// Reads a path of the social graph, such as "me/friends".
    virtual void QueryGraph(const std::string& path, Callback<const GraphResult&> onComplete) = 0;
};

}  // namespace tandix
