#pragma once

#include <string>

#include "economy/purchase/OfferPopup.h"
#include "economy/rewards/BundleAmounts.h"

namespace tandix {

struct GenericIapPopUpArgs : PopupArgs, BundleAmounts {
    Action OnPurchaseOfferSuccess;  // only carried, like the context
    std::string Context;
    int Adremove = 0;     // above 0: the bundle removes ads
    std::string Title;    // empty keeps the popup's own
    std::string Message;  // likewise
    std::string OfferId;  // a store id
};

/// Sells one product under a description that comes from outside the game.
class GenericIapPopup : public OfferPopup {
public:
    void SetPurchaseButtonInteractableStatus(bool interactable) { _buyButton->SetLoading(!interactable); }
    void ShowPreloader() { SetPurchaseButtonInteractableStatus(false); }
    void HidePreloader() { SetPurchaseButtonInteractableStatus(true); }
    /// The close button comes only after a moment.
    void StartShowCloseButtonTimer();
    void StopTimer() { _closeButtonTimer.Stop(); }
    /// The store's price of the offer, empty while the store does not know it. The button writes it again whenever
    /// the store becomes ready.
    void UpdatePriceTexts();

private:
    void ArrangePopup() override;
    void OnBuyClicked(BuyButton& button, const std::string& shopName) override;
    void OnStart() override { StartShowCloseButtonTimer(); }

    Handle<Widget> _closeButton;
    TaskHandle _closeButtonTimer;
};

}  // namespace tandix
