#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

/// Explains personalised ads before the system asks for permission to track. The back key does nothing.
class IDFAPopup : public Popup {
    void BuildLayout() override;
    void OnPersonalizeAdsButtonClicked();
};

}  // namespace tandix
