#pragma once

#include <string>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"

namespace tandix {

// Ties the player's account to their game-services account, which carries the game to another device.
class GooglePlayGamesController : public Component {
public:
    // Of the last successful login.
    std::string GooglePlayGamesId;
    std::string GooglePlayGamesAuthToken;

    bool ShouldConnectToGooglePlayGamesAutomatic() const;
    // Calls back true once the device is linked, or has switched to the player who is. An automatic connection shows
    // nothing and never switches.
    void ConnectToGooglePlayGames(bool isAutomatic, Callback<bool> onConnected);
    // As the service sees it.
    bool IsLoggedIn() const;

private:
    void OnStart() override;

    void LoginToGooglePlayGames(bool isAutomatic, Callback<bool> onLogin);
    void LookUpPlayer(bool isAutomatic, Callback<bool> onConnected);

    ZundLogController _logController{ZundLogLevels::Log, "GooglePlayGamesController"};
};

}  // namespace tandix
