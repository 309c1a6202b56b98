/*
 * Connects a selling popup to the purchase controller: its events reach the popup's hooks, and a
 * tap on an offer button leads to `BuyButton::Buy` or, without a connection, to a message popup.
 * Success closes the popup by default, while failure leaves it open with a toast. `OnCreate` has
 * to run for the hooks to hear anything.
 */
#include "economy/purchase/OfferPopup.h"

#include "core/ControllerManager.h"
#include "economy/purchase/PurchaseController.h"
#include "player/network/NetworkController.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix {

namespace {

void Toast(std::string_view text, bool unscaled) {
    Controllers().InformationTextController->ShowInfoText(text, -80, 30, unscaled);
}

bool IsOnline() {
    return Controllers().NetworkController->IsNetworkConnected();
}

}  // namespace

void ToastTryAgainLater(bool unscaled) {
    Toast("Please try again later!", unscaled);
}

void ToastPurchaseFailure(PurchaseFailureReason reason, bool unscaled) {
    Toast(PurchaseController::GetFailureMessage(reason), unscaled);
}

void OfferPopup::OnCreate() {
    PurchaseController& purchases = *Controllers().PurchaseController;
    purchases.OnPurchaseItemStarted.Add(this, [this](ProductTypes productType) {
        // A closed popup can still be subscribed, and must not react to a purchase, for instance
        // by closing again.
        if (!IsClosed()) OnPurchaseStarted(productType);
    });
    purchases.OnPurchaseItemSucceed.Add(this, [this](ProductTypes productType, const PurchasableProduct&, float, bool,
                                                     const PurchaseReward& reward, bool) {
        if (!IsClosed()) OnPurchaseSucceeded(productType, reward);
    });
    purchases.OnPurchaseItemFailed.Add(this, [this](PurchaseFailureReason reason) {
        if (!IsClosed()) OnPurchaseFailed(reason);
    });
}

ButtonUi OfferPopup::OfferButton(ProductTypes productType, std::string shopName, const Swatch& swatch) {
    // Fills `_buyButton`, so it has to come before the lambda copies that handle. With two offers
    // the first tap handler still buys the first product, though `_buyButton` is the second.
    const ButtonUi button = PriceButton(productType, &_buyButton, swatch).Shine();
    return button.OnTap(this,
                        [this, buy = _buyButton, shopName = std::move(shopName)] { OnBuyClicked(*buy, shopName); });
}

void OfferPopup::OnBuyClicked(BuyButton& button, const std::string& shopName) {
    PlayClickButtonAudio();
    if (IsOnline()) {
        button.Buy(shopName);
    } else {
        CloseWithConnectionMessage();
    }
}

void OfferPopup::CloseWithConnectionMessage() {
    // The connection is asked again here, so a caller that is online gets the server message.
    CloseWithMessage(IsOnline() ? "Server Error!\nTry Again Later" : "No Connection!");
}

void OfferPopup::CloseWithMessage(std::string text) {
    MessagePopupArgs message{.Message = std::move(text)};
    if (_messageRunsOnPopupClose) message.OnPopupClose = Args().OnPopupClose;
    // The message is captured by value, since it is shown when this popup is already closing.
    ClosePopup(false, {Unowned, [message] { Popups().ShowMessagePopup(message); }});
}

void OfferPopup::OnPurchaseSucceeded(ProductTypes, const PurchaseReward&) {
    ClosePopup();
}

void OfferPopup::OnPurchaseFailed(PurchaseFailureReason) {
    ToastTryAgainLater();
}

}  // namespace tandix
