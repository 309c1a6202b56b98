#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

struct GoldHelpPopupArgs : PopupArgs {
    int GoldHelp = 0;
    Action OnClaim;
};

/// Hands over the gold that team mates sent while the player was away.
class GoldHelpPopup : public Popup {
    void ArrangePopup() override;
    void OnClaimButtonClicked();
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
};

}  // namespace tandix
