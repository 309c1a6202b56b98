#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

/// Waits a few seconds for the outcome of a purchase, then gives way to the response popup. No flow opens it.
class PurchaseValidatingPopup : public Popup {
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnOutcome(bool isSuccess);
    void ShowResponse(bool isSuccess);

    TaskHandle _timeout;
};

}  // namespace tandix
