#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;

/// Before moving to another team: the current and the new team side by side; one join request moves the player.
class GuildChangeTeamWarningPopup : public Popup {
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnJoinGuildButtonClicked();
    void OnNotJoinGuildButtonClicked();
    void SetBusy(bool busy);

    Handle<ButtonWidget> _joinButton;
    Action _onNotJoinGuild;  // no opener gives one: declining only closes
};

/// Before leaving the team.
class GuildLeaveTeamWarningPopup : public Popup {
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnLeaveGuildButtonClicked();
    void OnNotLeaveGuildButtonClicked();
    void SetBusy(bool busy);

    Handle<ButtonWidget> _leaveButton;
};

/// A yes-or-no question of the team screens. Declining, closing and the back key all decline.
class GuildQuestionPopup : public Popup {
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnDeclineButtonClicked(); }
    void OnCloseButtonClicked() override { OnDeclineButtonClicked(); }
    void OnAcceptButtonClicked();
    void OnDeclineButtonClicked();
};

}  // namespace tandix
