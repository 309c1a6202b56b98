#pragma once

#include "economy/purchase/OfferPopup.h"

namespace tandix {

struct RemoveAdsPopupArgs : PopupArgs {
    Action OnPurchaseOfferStart;
    Action OnPurchaseOfferSuccess;
};

/// Offers the end of forced ads, with some gold on top.
class RemoveAdsPopup : public OfferPopup {
public:
    /// The bandit's choice, else the configured product, else the standard offer.
    static ProductTypes GetProductType();

private:
    void ArrangePopup() override;
    void OnPurchaseStarted(ProductTypes productType) override;
    void OnPurchaseSucceeded(ProductTypes productType, const PurchaseReward& reward) override;
};

}  // namespace tandix
