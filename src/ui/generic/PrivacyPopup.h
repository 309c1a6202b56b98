#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

/// The links to the publisher's legal pages. Closing it leads back to the settings.
class PrivacyPopup : public Popup {
    void BuildLayout() override;
    void OnCloseButtonClicked() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
};

}  // namespace tandix
