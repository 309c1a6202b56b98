/*
 * Declares the membership offer popups: a shared base does the layout and the purchase, and the
 * two concrete popups differ in how many plans they show and in their logger.
 */
#pragma once

#include <vector>

#include "core/log/ZundLogController.h"
#include "economy/purchase/OfferPopup.h"

namespace tandix {

struct SubscriptionOfferPopupArgs : PopupArgs {
    Action OnSubscribe;
};

/// What the membership gives, a button for each of its first `planCount` plans, and the small print.
class SubscriptionBaseOfferPopup : public OfferPopup {
protected:
    // The count must be from 1 to 3, the rows of the plan table.
    explicit SubscriptionBaseOfferPopup(std::size_t planCount) : _planCount(planCount) {}

private:
    void ArrangePopup() override;
    Ui PlanButton(std::size_t plan);
    void UpdatePriceTexts();
    void Subscribe(std::size_t plan);
    void SetPreloader(std::optional<std::size_t> plan);
    void OnPurchaseSucceeded(ProductTypes productType, const PurchaseReward& reward) override;
    void OnPurchaseFailed(PurchaseFailureReason reason) override;

    std::size_t _planCount;
    // Filled while the popup is arranged; the position is the plan number, here and in the
    // descriptions.
    std::vector<Handle<ButtonWidget>> _planButtons;
    std::vector<Handle<LabelWidget>> _planDescriptions;
    // Holds the terms of the shown plans, followed by the renewal policy.
    Handle<LabelWidget> _policyText;
    // True from a tap on a plan until its purchase succeeds or fails.
    bool _subscribeButtonClicked = false;
};

/// The weekly plan alone.
class SubscriptionBasicOfferPopup : public SubscriptionBaseOfferPopup {
public:
    SubscriptionBasicOfferPopup() : SubscriptionBaseOfferPopup(1) {}

private:
    ZundLogController _logController{ZundLogLevels::Log, "SubscriptionBasicOfferPopup"};
};

/// The weekly, monthly and yearly plans.
class SubscriptionAdvancedOfferPopup : public SubscriptionBaseOfferPopup {
public:
    SubscriptionAdvancedOfferPopup() : SubscriptionBaseOfferPopup(3) {}

private:
    ZundLogController _logController{ZundLogLevels::Log, "SubscriptionAdvancedOfferPopup"};
};

}  // namespace tandix
