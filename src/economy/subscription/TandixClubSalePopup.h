#pragma once

#include <string>

#include "economy/purchase/OfferPopup.h"
#include "economy/subscription/TandixClubDTO.h"

namespace tandix {

struct TandixClubSalePopupArgs : PopupArgs {
    TandixClubProduct Product;
};

/// The record of the club's own popup, which nothing asks for.
struct TandixClubPopupArgs : PopupArgs {
    std::string Context;
};

/// Sells one product of the club configuration. It closes at once when the product names no product type.
class TandixClubSalePopup : public OfferPopup {
    void ArrangePopup() override;
    void OnStart() override;
    void OnBuyClicked(BuyButton& button, const std::string& shopName) override;
    void OnPurchaseSucceeded(ProductTypes productType, const PurchaseReward& reward) override;
    void OnPurchaseFailed(PurchaseFailureReason reason) override;

    Handle<Widget> _closeButton;  // null for a product that cannot be sold
    bool _isBuying = false;       // from the press to the outcome
};

}  // namespace tandix
