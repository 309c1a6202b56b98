#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

/// Tells a returning player that the terms have changed. Only OK closes it.
class TermsOfServiceUpdatePopup : public Popup {
private:
    void BuildLayout() override;
    void OnOkButtonClicked();
};

}  // namespace tandix
