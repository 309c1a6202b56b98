#pragma once

#include <string>

#include "economy/rewards/BundleAmounts.h"
#include "platform/ui/Builder.h"
#include "ui/popup/Popup.h"

namespace tandix {

struct VideoAdRewardPopUpArgs : PopupArgs, BundleAmounts {
    /// The claim, once the video has been watched.
    Action OnCollectButtonClicked;
    std::string Title;
    std::string Message;
};

/// Offers the reward of a link for one rewarded video.
class VideoAdRewardPopup : public Popup {
private:
    void ArrangePopup() override;
    void OnStart() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    Ui BuildVideoButton();
    void Claim();

    Handle<Widget> _closeButton;
};

}  // namespace tandix
