#pragma once

#include "platform/sdk/GameServices.h"

namespace tandix {

// Game services whose only players are the local backend's made-up profiles. The device remembers the one chosen.
class LocalGameServices : public GameServices, public Object {
public:
    void Activate() override {}
    void SignInSilently(Callback<bool> onComplete) override;
    void SignInInteractively(Callback<bool> onComplete) override;
    bool IsSignedIn() const override { return !_playerId.empty(); }
    std::string PlayerId() const override { return _playerId; }
    void RequestServerSideAccess(bool forceRefreshToken, Callback<const std::string&> onComplete) override;

private:
    void SignInAs(const std::string& profile, Callback<bool> onComplete);

    std::string _playerId;
    std::string _authorisationCode;
};

}  // namespace tandix
