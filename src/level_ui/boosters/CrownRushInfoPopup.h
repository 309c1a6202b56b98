#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

struct CrownRushInfoPopupArgs : PopupArgs {
    int Level = 0;
    bool ShowCloseButton = false;
    Action OnPlayButtonClicked;
};

/// Explains the win streak's UFO and ticks off the tiers reached.
class CrownRushInfoPopup : public Popup {
    void ArrangePopup() override;
    void OnPlayButtonClicked();
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
};

}  // namespace tandix
