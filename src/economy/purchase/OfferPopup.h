#pragma once

#include <string>

#include "economy/purchase/BuyButton.h"
#include "platform/sdk/PurchasableProduct.h"
#include "ui/popup/Popup.h"

namespace tandix {

struct PurchaseReward;

/// The base of every popup that sells something. The hooks hear of every purchase, whoever started it, until the
/// popup begins to close. The back key closes it.
class OfferPopup : public Popup {
protected:
    /// A shining price button that buys by `OnBuyClicked`. It is kept in `_buyButton`, the latest if there are several.
    ButtonUi OfferButton(ProductTypes productType, std::string shopName, const Swatch& swatch = Theme::Pay);
    /// The click sound; then the purchase, or without a connection `CloseWithConnectionMessage`.
    virtual void OnBuyClicked(BuyButton& button, const std::string& shopName);
    /// Gives way to "No Connection!". The record's `OnPopupClose` runs when that message is closed, unless
    /// `_messageRunsOnPopupClose` is off: then it never runs on this way out.
    void CloseWithConnectionMessage();
    void CloseWithMessage(std::string text);

    virtual void OnPurchaseStarted(ProductTypes /*productType*/) {}
    /// Closes the popup.
    virtual void OnPurchaseSucceeded(ProductTypes productType, const PurchaseReward& reward);
    /// Toasts "Please try again later!". A purchase that is refused at once comes here without having started.
    virtual void OnPurchaseFailed(PurchaseFailureReason reason);

    /// Subscribes the hooks; an override calls it.
    void OnCreate() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }

    Handle<BuyButton> _buyButton;
    // Off for offers whose close callback only tells of the close, which nobody waits for.
    bool _messageRunsOnPopupClose = true;
};

// The toasts of selling screens.
void ToastTryAgainLater(bool unscaled = true);
void ToastPurchaseFailure(PurchaseFailureReason reason, bool unscaled = true);

}  // namespace tandix
