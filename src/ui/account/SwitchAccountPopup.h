#pragma once

#include <string>

#include "ui/popup/Popup.h"

namespace tandix {

struct SwitchAccountPopupArgs : PopupArgs {
    std::string SwitchNickname;
    int SwitchLevel = 0;
    Action OnSwitchAccount;
    Action OnNotSwitchAccount;
};

// Asks whether to go on with the progress of the player who owns a social account.
class SwitchAccountPopup : public Popup {
public:
    void ShowPreloader() { SetWaiting(true); }
    void HidePreloader() { SetWaiting(false); }

private:
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnNotSwitchAccountClicked(); }

    void OnSwitchAccountClicked();
    void OnNotSwitchAccountClicked();
    void Answer(const Action& choice);
    void SetWaiting(bool isWaiting);

    Handle<Widget> _preloader;
};

}  // namespace tandix
