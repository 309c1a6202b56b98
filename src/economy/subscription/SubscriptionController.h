#pragma once

#include "core/log/ZundLogController.h"
#include "economy/rewards/RewardRecords.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// The "Diamond Membership": no ads, and a daily reward that the backend verifies. Its weekly, monthly and yearly
/// plans are store subscriptions; one held in the record ends as soon as the store is ready and does not report it
/// running.
class SubscriptionController : public Component {
public:
    Event<> SubscriptionStarted;
    Event<> SubscriptionEnded;
    Event<> SubscriptionOfferPopupClosed;

    static SubscriptionTypes GetSubscriptionTypeFromProductType(ProductTypes productType);
    /// The cheap weekly product for anything that is no plan.
    static ProductTypes GetProductTypeFromSubscriptionType(SubscriptionTypes type);

    void StartSubscription(ProductTypes productType);
    void EndSubscription();
    void EndSubscriptionIfNotActive();
    bool CheckSubscriptionActiveFromType() const;
    bool CheckSubscriptionActiveFromTime() const;

    bool CheckShowSubscriptionBasicOfferPopupRequirements() const;
    void ShowSubscriptionBasicOfferPopup();
    void ShowSubscriptionAdvancedOfferPopup();

    /// Whether today's reward is still to be claimed.
    bool CheckShowSubscriptionRewardPopupRequirements() const;
    /// `onClaim` runs just before the grant.
    void ShowSubscriptionRewardPopup(Callback<const SubscriptionReward&> onClaim, Callback<bool /*claimed*/> onClose);
    void VerifySubscriptionRewardsOnServer(Callback<bool> done);
    void ClaimSubscriptionRewardsOnServer(Callback<bool> done);
    /// Whether today's reward has been paid on the device and its claim not yet heard of by the backend.
    bool IsTodaysClaimOwed() const;
    /// Sends again the claim of a reward paid on the device whose answer never came.
    void SettleOwedClaim();

private:
    void OnStart() override;
    struct SubscriptionOfferPopupArgs OfferArgs();

    bool _isClaimUnderWay = false;
    ZundLogController _logController{ZundLogLevels::Log, "SubscriptionController"};
};

}  // namespace tandix
