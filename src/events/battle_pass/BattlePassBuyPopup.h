#pragma once

#include "economy/purchase/OfferPopup.h"

namespace tandix {

/// Sells the premium track for the rest of the season. The premium itself is switched on once the store has
/// verified the payment and the backend has heard of it; the menu bar then opens the pass with its locks opening.
class BattlePassBuyPopup : public OfferPopup {
public:
    void OnPurchaseBattlePassButtonClicked();

private:
    void OnCreate() override;
    void BuildLayout() override;
    /// A premium paid for and not yet heard by the backend: the store keeps it and repeats the report, so the button
    /// says so and sells no second one.
    void ShowPending();
    void OnReportFailed();
    void OnPurchaseStarted(ProductTypes productType) override;
    void OnPurchaseSucceeded(ProductTypes productType, const PurchaseReward& reward) override;
    void OnPurchaseFailed(PurchaseFailureReason reason) override;

    bool _isPurchaseStarted = false;
};

}  // namespace tandix
