#pragma once

#include <string>

#include "ui/popup/Popup.h"

namespace tandix {

struct MessagePopupArgs : PopupArgs {
    std::string Message;
};

/// One short message: the common way to report a failed purchase or claim.
class MessagePopup : public Popup {
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
};

}  // namespace tandix
