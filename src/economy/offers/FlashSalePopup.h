#pragma once

#include "economy/offers/FlashSaleArtSets.h"
#include "economy/purchase/OfferPopup.h"

namespace tandix {

class CountdownLabel;

struct FlashSalePopupArgs : PopupArgs {
    FlashSaleArtSets Theme;
};

/// Opens by itself while a flash sale runs. It stays open past the sale's end, with its clock at zero, and closes
/// itself only once the sale is sold out.
class FlashSalePopup : public OfferPopup {
    void ArrangePopup() override;
    void OnStart() override;
    void UpdateABDisplay();
    void OnBuyClicked(BuyButton& button, const std::string& shopName) override;
    void OnPurchaseSucceeded(ProductTypes productType, const PurchaseReward& reward) override;
    void OnPurchaseFailed(PurchaseFailureReason reason) override;

    Handle<Widget> _closeButton, _valuePercentObject;
    Handle<LabelWidget> _valuePercentText, _purchaseLimitText;
    Handle<CountdownLabel> _timeRemainingText;
    bool _isBuying = false;  // from the press to the outcome
};

}  // namespace tandix
