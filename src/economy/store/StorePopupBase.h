#pragma once

#include "economy/purchase/OfferPopup.h"
#include "economy/store/StoreHost.h"
#include "economy/store/StorePopupArgs.h"

namespace tandix {

/// What the two store popups share: the frame, the preloader, and the ways out. Closing returns to the opener's
/// `OnPopupClose` or to the time-up popup; leaving for the membership offer or the "No Internet!" message does not.
class StorePopupBase : public OfferPopup, protected StoreHost {
protected:
    /// The ground, a header with the counter and the close button, and `body` below it.
    void BuildFrame(const Ui& counter, const Ui& body);
    /// To a player who is no member, where the store is not opened to get on with a level.
    bool OffersSubscription() const;
    Ui SubscriptionTile();
    ShowStoreLocations Location() const { return Args<StorePopupArgs>().ShowStoreLocation; }

    void SetPreloader(bool shown) override { _preloader->SetVisible(shown); }
    void OnPurchaseSucceeded(ProductTypes, const PurchaseReward&) override { SetPreloader(false); }
    void OnPurchaseFailed(PurchaseFailureReason reason) override;

private:
    void OnPopupInit() override;
    void OnCloseButtonClicked() override;
    void OnSubscriptionButtonClicked();
    void Buy(ProductTypes productType) override;
    void ShowNoInternet() override;

    Handle<Widget> _preloader;
};

}  // namespace tandix
