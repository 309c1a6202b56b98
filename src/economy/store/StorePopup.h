#pragma once

#include "economy/store/StorePopupBase.h"

namespace tandix {

/// The older, smaller gold store. No flow opens it, and its four packs are not in the catalogue.
class StorePopup : public StorePopupBase {
public:
    static constexpr int VideoGold = 25;

private:
    void ArrangePopup() override;
    void OnPurchaseFailed(PurchaseFailureReason reason) override;
    Ui BuildPacks();
};

}  // namespace tandix
