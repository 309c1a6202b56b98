#pragma once

#include <string>

#include "economy/rewards/BundleAmounts.h"
#include "ui/popup/Popup.h"
#include "ui/widgets/VideoWatcher.h"

namespace tandix {

class ButtonWidget;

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
    void OnClaimWithAdButtonButtonClicked();
    void SetClaimWithAdButtonInteractableStatus(bool interactable);
    void Claim();

    VideoWatcher _video;
    Handle<ButtonWidget> _claimWithAdButton;
    Handle<Widget> _adPreloader;
    Handle<Widget> _closeButton;
};

}  // namespace tandix
