#pragma once

#include <string>

#include "ui/popup/Popup.h"
#include "ui/widgets/VideoWatcher.h"

namespace tandix {

class ButtonWidget;

struct VideoAdRewardPopUpArgs : PopupArgs {
    /// The claim, once the video has been watched.
    Action OnCollectButtonClicked;
    int Freeze = 0;
    int Lives = 0;  // minutes of infinite lives
    int Coins = 0;
    int Hint = 0;
    int Extratime = 0;
    int Skipit = 0;
    int Magnet = 0;
    int Adblock = 0;  // minutes of ad-free time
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
