#pragma once

#include <string>

#include "platform/runtime/Callback.h"

namespace tandix {

/// The platform's game services, with their own sign-in screen.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void Activate() = 0;

    /// Shows nothing, and succeeds only for a player who has signed in on this device before.
    virtual void SignInSilently(Callback<bool> onComplete) = 0;
    virtual void SignInInteractively(Callback<bool> onComplete) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string PlayerId() const = 0;

    /// A code with which a server can check who is signed in; empty when none could be had. Never to be logged.
    virtual void RequestServerSideAccess(bool forceRefreshToken, Callback<const std::string&> onComplete) = 0;
};

}  // namespace tandix
