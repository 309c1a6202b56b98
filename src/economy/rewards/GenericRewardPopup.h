#pragma once

#include "economy/rewards/GenericRewardPopUpArgs.h"
#include "platform/ui/Builder.h"
#include "ui/popup/Popup.h"

namespace tandix {

/// Hands over a free bundle that was put together outside the game. Its opener does the granting.
class GenericRewardPopup : public Popup {
    void ArrangePopup() override;
    Ui BuildVideoButton();
    bool NeedsVideo() const { return Args<GenericRewardPopUpArgs>().Context == "CSRewardVideo"; }
    void OnCollectButtonClicked();
    void Collect();
    void OnCloseButtonClicked() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
};

}  // namespace tandix
