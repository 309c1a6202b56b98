#pragma once

#include "economy/rewards/GenericRewardPopUpArgs.h"
#include "ui/popup/Popup.h"
#include "ui/widgets/VideoWatcher.h"

namespace tandix {

class ButtonWidget;

/// Hands over a free bundle that was put together outside the game. Its opener does the granting.
class GenericRewardPopup : public Popup {
    void ArrangePopup() override;
    bool NeedsVideo() const { return Args<GenericRewardPopUpArgs>().Context == "CSRewardVideo"; }
    void OnCollectButtonClicked();
    void Collect();
    void OnCloseButtonClicked() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }

    Handle<ButtonWidget> _collectButton;
    VideoWatcher _video;
};

}  // namespace tandix
