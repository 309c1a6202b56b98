#pragma once

#include "economy/offers/OfferBar.h"
#include "economy/rewards/RewardRecords.h"

namespace tandix {

/// The membership's button: it opens a member's daily reward, by itself when that is due, and the offer for others.
class SubscriptionBarUI : public OfferBar {
public:
    SubscriptionBarUI();

    /// Forgets which popups it has opened, and arranges itself afresh.
    void InitializeVariables();
    void ArrangeAppropriateUI();
    void OnSubscriptionRewardButtonClicked();

private:
    void OnCreate() override;
    void OnStart() override { ArrangeAppropriateUI(); }
    void ShowRewardPopup();
    void OnSubscriptionRewardsClaimed(const SubscriptionReward& reward);
    void OnSubscriptionRewardsPopupClosed(bool claimed);
    void OnSubscriptionOfferPopupClosed();
    /// A diamond flies from the middle of the screen into the button, to show where the offer can be found again.
    Task CollectSubscriptionButton();

    SubscriptionReward _claimedReward;
    bool _rewardPopupShowed = false;
    bool _offerPopupShowed = false;
};

}  // namespace tandix
