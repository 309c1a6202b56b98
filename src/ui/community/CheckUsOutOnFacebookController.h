#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// Decides when the menu invites the player to follow the game's page, and pays for doing so.
class CheckUsOutOnFacebookController : public Component {
public:
    void OnRoundWon(int level);
    bool ShouldShowFacebookPopup() const;
    /// Pays only the first time.
    void CheckItOutClicked();
    int GetCoinsForCheckingUsOutOnFacebook() const;

private:
    bool _roundWon = false;  // since the app started
};

}  // namespace tandix
