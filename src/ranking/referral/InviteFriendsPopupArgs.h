/*
 * Adds one action to the common popup arguments for invites.
 */
#pragma once

#include "ui/popup/PopupArgs.h"

namespace tandix {

struct InviteFriendsPopupArgs : PopupArgs {
    Action OnInviteFriends;
};

}  // namespace tandix
