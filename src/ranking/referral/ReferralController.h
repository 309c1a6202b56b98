#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// Gifts for inviting friends.
class ReferralController : public Component {
public:
    // Invitations are switched off, so the popup that asks for them is never due.
    bool ShouldShowInviteFriendsPopupAutomatic() const { return false; }
    void ShowInAppOfferPopupAutomatic() {}
};

}  // namespace tandix
