#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

struct PurchaseResponsePopupArgs : PopupArgs {
    bool IsPurchaseSuccess = false;
};

/// Says how a purchase ended.
class PurchaseResponsePopup : public Popup {
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
};

}  // namespace tandix
