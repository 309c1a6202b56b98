#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

/// Offers gold for a visit to the game's page on the social network. The back key does nothing.
class CheckUsOutOnFacebookPopup : public Popup {
    void ArrangePopup() override;
    void OnCloseButtonClicked() override;
    void OnCheckItOutButtonClicked();
};

}  // namespace tandix
