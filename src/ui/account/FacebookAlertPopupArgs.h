#pragma once

#include <string>

#include "platform/sdk/SocialNetwork.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

/// The record of the alert about an account found behind a social login. Nothing asks for that alert.
struct FacebookAlertPopupArgs : PopupArgs {
    tandix::AccessToken AccessToken;
    std::string UserId;
    std::string Password;  // never to be logged
    std::string Nickname;
    int Trophy = 0;
};

}  // namespace tandix
