#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

/// A button for each subject about which the player can write to support.
class ContactUsPopup : public Popup {
    void BuildLayout() override;
    void OnReachUsButtonClicked(const std::string& title);
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
};

}  // namespace tandix
