#pragma once

#include "platform/sdk/SocialNetwork.h"

namespace tandix {

// A social network whose only members are the local backend's made-up profiles. A login lasts until the game closes.
class LocalSocialNetwork : public SocialNetwork, public Object {
public:
    void Initialize(Action onComplete) override;
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override {}
    void SetAdvertiserTrackingEnabled(bool) override {}

    void LogIn(const std::vector<std::string>& readPermissions, Callback<const LoginResult&> onComplete) override;
    void LogOut() override { _accessToken.reset(); }
    std::optional<AccessToken> CurrentAccessToken() const override { return _accessToken; }

    void QueryGraph(const std::string& path, Callback<const GraphResult&> onComplete) override;

private:
    void LogInAs(const std::string& profile, Callback<const LoginResult&> onComplete);

    bool _isInitialized = false;
    std::optional<AccessToken> _accessToken;
};

}  // namespace tandix
