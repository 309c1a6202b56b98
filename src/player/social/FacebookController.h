#pragma once

#include <string>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/SocialNetwork.h"

namespace tandix {

// Ties the player's account to their social-network account, which carries the game to another device.
class FacebookController : public Component {
public:
    using GraphCallback = Callback<const SocialNetwork::GraphResult&>;

    // Calls back true once the device is linked, or has switched to the player who is.
    void ConnectToFacebook(Callback<bool> onConnected);
    // Ends the login; the link stays.
    void LogoutFromFacebook(Callback<bool> onLoggedOut = {});
    // Removes the link too.
    void DisconnectFromFacebook(Callback<bool> onDisconnected);
    // As the SDK sees it.
    bool IsLoggedIn() const;

    void GetMyProfilePictureUrl(GraphCallback onComplete);
    void GetProfilePictureUrl(const std::string& fbId, GraphCallback onComplete);
    void GetFacebookFriends(GraphCallback onComplete);
    void SetAdvertiserTrackingStatus(bool enabled);
    static std::string sha256(std::string_view text);

private:
    void OnStart() override;

    void LoginToFacebook(Callback<std::optional<AccessToken>> onLogin);
    void LookUpPlayer(const AccessToken& token, Callback<bool> onConnected);
    void LogLoginStep(const std::string& line) const;

    ZundLogController _logController{ZundLogLevels::Log, "FacebookController"};
};

}  // namespace tandix
