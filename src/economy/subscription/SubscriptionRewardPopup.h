#pragma once

#include "core/log/ZundLogController.h"
#include "economy/rewards/RewardRecords.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;

struct SubscriptionRewardPopupArgs : PopupArgs {
    tandix::SubscriptionReward SubscriptionReward;
    Action OnClaim;  // grants it
};

/// The member's daily reward. A claim syncs, has the backend verify, grants, and then tells the backend.
class SubscriptionRewardPopup : public Popup {
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnClaimButtonClicked();
    void OnSyncFinished(bool isSynced);
    void Verify();
    void OnSubscriptionRewardsVerifiedOnServer(bool isVerifiedOnServer);
    void OnSubscriptionRewardsClaimedOnServer(bool isClaimedOnServer);

    Handle<ButtonWidget> _claimButton;
    ZundLogController _logController{ZundLogLevels::Log, "SubscriptionRewardPopup"};
};

}  // namespace tandix
