#pragma once

#include <array>

#include "platform/runtime/Component.h"
#include "platform/sdk/PurchasableProduct.h"

namespace tandix {

enum class ProductTypes;
struct PurchaseReward;

class PurchaseController : public Component {
public:
    /// By failure reason.
    static constexpr std::array PurchaseFailureMessages = {"Purchase unavailable, try again later.",
                                                           "Purchase pending, try again later.",
                                                           "Product unavailable, try again later.",
                                                           "Signature invalid, try again later.",
                                                           "Purchase cancelled by user.",
                                                           "Payment declined, try again later.",
                                                           "Duplicate transaction, try again later.",
                                                           "Unknown reason, try again later."};
    static const char* GetFailureMessage(PurchaseFailureReason reason) {
        return PurchaseFailureMessages.at(static_cast<std::size_t>(reason));
    }

    /// After a verified purchase has been granted.
    Event<ProductTypes, const PurchasableProduct&, float /*priceInUsd*/, bool /*alreadyPurchased*/,
          const PurchaseReward&, bool /*isTestPurchase*/>
        OnPurchaseItemSucceed;
    Event<PurchaseFailureReason> OnPurchaseItemFailed;

    void RestorePurchases(Callback<bool> onComplete);
};

}  // namespace tandix
