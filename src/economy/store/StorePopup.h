#pragma once

#include "economy/store/StorePopupBase.h"
#include "ui/widgets/VideoWatcher.h"

namespace tandix {

/// The older, smaller gold store. No flow opens it, and its four packs are not in the catalogue.
class StorePopup : public StorePopupBase {
public:
    static constexpr int VideoGold = 25;

private:
    void ArrangePopup() override;
    void OnStart() override { Run(CheckVideo()); }
    void OnPurchaseFailed(PurchaseFailureReason reason) override;
    Ui BuildPacks();
    Task CheckVideo();
    void OnWatchRewardedClicked();

    Handle<ButtonWidget> _rewardedButton;
    VideoWatcher _video;
};

}  // namespace tandix
