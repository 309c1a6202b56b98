#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

struct RateUsPopupArgs : PopupArgs {
    /// False leaves the popup open, for the callbacks to close.
    bool ClosePopupBeforeFireEvent = false;
    Action OnRateLikeButtonClicked;
    Action OnRateDislikeButtonClicked;
    Action OnRateLaterButtonClicked;
};

/// Asks for a thumb up or down. A thumb up leads to the app's page in the store.
class RateUsPopup : public Popup {
    void BuildLayout() override;
    void OnRateButtonClicked(bool likes);
    void OnLaterButtonClicked();
    void OnHandleBackButton() override { OnLaterButtonClicked(); }
    void Fire(Action choice);
};

}  // namespace tandix
