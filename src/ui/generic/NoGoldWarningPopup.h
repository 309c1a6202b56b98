#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

/// Tells the player that the gold is short. Its store button raises `PopupController::OnOpenStoreTriggered`.
class NoGoldWarningPopup : public Popup {
    void BuildLayout() override;
    void OnStoreButtonClicked();
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
};

}  // namespace tandix
