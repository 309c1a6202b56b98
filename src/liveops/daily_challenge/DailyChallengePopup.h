#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

/// Introduces the daily challenges once, when they unlock, and leads to their calendar.
class DailyChallengePopup : public Popup {
private:
    void ArrangePopup() override;
    void OnStart() override;
    void OnPlayButtonClicked();
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
};

}  // namespace tandix
