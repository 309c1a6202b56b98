#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;

/// Asks the player to invite friends for gold, and shares the player's invite link.
class InviteFriendsPopup : public Popup {
public:
    static constexpr int GoldPerFriend = 100;

private:
    void BuildLayout() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnInviteFriendsButtonClicked();

    Handle<ButtonWidget> _inviteFriendsButton;
};

}  // namespace tandix
