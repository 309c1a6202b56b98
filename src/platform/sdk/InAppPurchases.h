#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Callback.h"
#include "platform/sdk/PurchasableProduct.h"

namespace tandix {

/// What the store knows about a bought subscription.
struct SubscriptionInfo {
    bool isSubscribed = false;
    bool isExpired = false;
    bool isCancelled = false;
    int remainingTime = 0;  // seconds
    int expireDate = 0;     // UTC, unix seconds
};

/// The device's in-app purchase service. Every answer comes in a later frame.
class InAppPurchases : public Object {
public:
    enum class Store { Apple, GooglePlay, Other };
    enum class Kind { Consumable, NonConsumable, Subscription };

    struct Definition {
        std::string id;
        Kind kind = Kind::Consumable;
        // As entered in the store's console. A store may show its own.
        std::string title;
        double priceUsd = 0;
    };

    struct Listener {
        Action onInitialized;
        Callback<const std::string& /*reason*/, const std::string& /*message*/> onInitializeFailed;
        /// A new, restored or still unconfirmed receipt. It comes again at every start until it is confirmed.
        Callback<const PurchasableProduct&> onProcessPurchase;
        Callback<const PurchasableProduct&, PurchaseFailureReason> onPurchaseFailed;
    };

    virtual Store GetStore() const = 0;
    virtual void Initialize(const std::vector<Definition>& products, Listener listener) = 0;
    /// Null when the store has no such product.
    virtual const PurchasableProduct* FindProduct(const std::string& id) const = 0;
    /// Opens the store's purchase dialog.
    virtual void InitiatePurchase(const std::string& id) = 0;
    virtual void ConfirmPendingPurchase(const PurchasableProduct& product) = 0;
    /// Delivers the receipts of the lasting products that the player owns.
    virtual void RestoreTransactions(Callback<bool> onComplete) = 0;
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const PurchasableProduct& product) const = 0;
};

}  // namespace tandix
