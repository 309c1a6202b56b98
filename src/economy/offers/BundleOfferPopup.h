#pragma once

#include "economy/purchase/OfferPopup.h"

namespace tandix {

struct BundleOfferPopupArgs : PopupArgs {
    Action OnPurchaseOfferStart;
    Action OnPurchaseOfferSuccess;
};

/// The popup of an offer with a menu button, which follows the purchase through the record's callbacks.
class BundleOfferPopup : public OfferPopup {
    void OnPurchaseStarted(ProductTypes) override { Args<BundleOfferPopupArgs>().OnPurchaseOfferStart(); }
    void OnPurchaseSucceeded(ProductTypes productType, const PurchaseReward& reward) override {
        Args<BundleOfferPopupArgs>().OnPurchaseOfferSuccess();
        OfferPopup::OnPurchaseSucceeded(productType, reward);
    }
    void OnPurchaseFailed(PurchaseFailureReason) override { ToastTryAgainLater(/*unscaled=*/false); }
};

}  // namespace tandix
