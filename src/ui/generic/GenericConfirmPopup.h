#pragma once

#include <string>

#include "ui/popup/Popup.h"

namespace tandix {

struct GenericConfirmPopupArgs : PopupArgs {
    std::string Header;
    std::string ConfirmText;
    Action OnConfirm;
    Action OnCancel;
};

/// A question with one button to agree; closing it declines.
class GenericConfirmPopup : public Popup {
    void ArrangePopup() override;
    void OnConfirmButtonClicked();
    void OnCloseButtonClicked() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
};

}  // namespace tandix
