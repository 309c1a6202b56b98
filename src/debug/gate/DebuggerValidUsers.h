#pragma once

#include <functional>
#include <memory>

#include "debug/ValidUsers.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Task.h"

namespace tandix {

class Component;
class ConfigController;
class UserController;

/// Decides whether the player may open the debug console: the player's account id must stand on the remote list
/// "debugger_valid_users". Shared by every debug button: `Global<DebuggerValidUsers>()`.
class DebuggerValidUsers {
public:
    /// The remote list record, {"UsersList":[...]}; the configuration holds it as well.
    using ValidUsers = tandix::ValidUsers;

    /// Waits on `host` for the services and the list, then starts the console and calls `onValid` once when the
    /// player is allowed. The decision is taken once per call.
    void Initialize(Component& host, Action onValid);

    /// False while the player is not signed in.
    bool IsValid();
    /// Fixed at its first use.
    const ValidUsers& UsersData();

private:
    Task InitializeCR(Action onValid);

    // Held weakly: a restart of the game replaces the registry's controllers.
    Handle<UserController> _userController;
    Handle<ConfigController> _configController;
    std::shared_ptr<ValidUsers> _validUsers;
    std::shared_ptr<ValidUsers> _cachedObj;
};

}  // namespace tandix
