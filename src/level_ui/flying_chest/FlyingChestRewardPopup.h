#pragma once

#include "economy/rewards/RewardRecords.h"
#include "ui/popup/Popup.h"

namespace tandix {

struct FlyingChestRewardPopupArgs : PopupArgs {
    tandix::FlyingChestReward FlyingChestReward;
    /// The grant. Closing the popup with the chest still shut gives nothing.
    Action OnChestOpen;
};

/// The flying chest, caught: the first tap opens it and the second leaves.
class FlyingChestRewardPopup : public Popup {
private:
    void BuildLayout() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnClaimButtonClicked();
    void ShowOpenChest();

    Handle<Widget> _chest;
    Handle<class PictureWidget> _chestImage;
    Handle<Widget> _rewardsGroup;
    Handle<class ButtonWidget> _claimButton;
    bool _isChestOpened = false;
};

}  // namespace tandix
