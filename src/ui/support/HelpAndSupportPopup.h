#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

/// The way to the support desk's two screens.
class HelpAndSupportPopup : public Popup {
private:
    void BuildLayout() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnRequestsButtonClicked();
    void OnHelpCenterButtonClicked();
};

}  // namespace tandix
