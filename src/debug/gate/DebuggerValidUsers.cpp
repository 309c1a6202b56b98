/*
 * Waits in a coroutine until the user controller, the configuration controller and the fetched
 * list exist, checking once a second, then tests the player's id against the list. If it is
 * listed, the console is initialized before the callback runs, since the panel refuses to open
 * earlier.
 */
#include "debug/gate/DebuggerValidUsers.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "debug/console/DebugConsole.h"
#include "platform/runtime/Component.h"
#include "player/record/UserController.h"

namespace tandix {

void DebuggerValidUsers::Initialize(Component& host, Action onValid) {
    host.Run(InitializeCR(std::move(onValid)));
}

Task DebuggerValidUsers::InitializeCR(Action onValid) {
    const auto registry = [] { return ControllerManager::Instance(); };
    co_await NextFrame();
    while (!registry() || !Controllers().UserController) co_await Seconds(1);
    _userController = Controllers().UserController;
    while (!registry() || !Controllers().ConfigController) co_await Seconds(1);
    _configController = Controllers().ConfigController;
    const auto hasList = [this] {
        // The handle may have become empty while waiting, so it is looked up again on each check.
        if (!_configController && ControllerManager::Instance()) _configController = Controllers().ConfigController;
        // An empty list that is present ends the wait; only an absent one prolongs it.
        return _configController && _configController->ValidUsers && _configController->ValidUsers->UsersList;
    };
    while (!hasList()) co_await Seconds(1);
    _validUsers = _configController->ValidUsers;
    if (!IsValid()) co_return;
    Global<DebugConsole>().Init();
    onValid();
}

const ValidUsers& DebuggerValidUsers::UsersData() {
    // Only a record that was found is kept; while there is none, the next call looks again.
    if (!_cachedObj)
        _cachedObj = _configController && _configController->ValidUsers ? _configController->ValidUsers : _validUsers;
    static const ValidUsers None;
    return _cachedObj ? *_cachedObj : None;
}

bool DebuggerValidUsers::IsValid() {
    if (!_userController && ControllerManager::Instance()) _userController = Controllers().UserController;
    if (!_userController) return false;
    const std::string id = _userController->GetUserId();
    // Keeps an empty entry on the list from matching a player without an id.
    if (id.empty()) return false;
    const auto& list = UsersData().UsersList;
    return list && std::ranges::find(*list, id) != list->end();
}

}  // namespace tandix
