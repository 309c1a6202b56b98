#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Callback.h"
#include "platform/sdk/AuthCredential.h"

namespace tandix {

class UserController;
struct SocialLookupResponseDTO;

// A social account that the player has just logged in to, and where the player record keeps it.
struct SocialAccount {
    std::string id;
    AuthCredential credential;
    void (UserController::*setId)(const std::string&) = nullptr;
    void (UserController::*setLoggedIn)(bool) = nullptr;
    bool mayOfferSwitch = true;
};

// The question whether the device takes the progress of the player who owns the account: that player's nickname and
// level, and what each answer does.
struct AccountSwitchOffer {
    std::string nickname;
    int level = 0;
    Action onSwitch;
    Action onNotSwitch;
};

// Puts the question to the player. The game sets it when it wires the popups; unset, nothing is asked.
struct SocialConnectionHooks {
    std::function<void(const AccountSwitchOffer& offer)> OfferAccountSwitch;
};

// Acts on what the backend knows of the account: links it when nobody has it, and offers to switch to the player who
// does. Calls back true when the device ends up with the account.
void ConnectSocialAccount(const SocialAccount& account, const SocialLookupResponseDTO& lookup,
                          Callback<bool> onConnected);

}  // namespace tandix
