#pragma once

#include <map>
#include <string>
#include <vector>

#include "local/backend/StoreReceipt.h"
#include "platform/sdk/InAppPurchases.h"

namespace tandix {

/// A store that charges nothing. It sells whatever it is initialised with, at the list price in dollars, and keeps its
/// ledger in the data folder. A subscription runs for the days that the setting "localSubscriptionDays" gives its id,
/// from the moment it is bought on the device's clock, and is not renewed: once it has run out it can be bought again.
class LocalInAppPurchases : public InAppPurchases {
public:
    Store GetStore() const override { return Store::GooglePlay; }
    void Initialize(const std::vector<Definition>& products, Listener listener) override;
    const PurchasableProduct* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const PurchasableProduct& product) override;
    void RestoreTransactions(Callback<bool> onComplete) override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const PurchasableProduct& product) const override;

private:
    struct Listing {
        Kind kind = Kind::Consumable;
        PurchasableProduct product;
    };

    struct Ledger {
        std::vector<backend::StoreReceipt> unconfirmed;
        std::vector<backend::StoreReceipt> owned;  // confirmed, of products that last

        void Fields(json::Fields& f) { f("unconfirmed", unconfirmed)("owned", owned); }
    };

    void Pay(const std::string& id);
    void Refuse(const std::string& id, PurchaseFailureReason reason);
    void Deliver(const backend::StoreReceipt& receipt, const std::string& transactionId);
    void Restore(const backend::StoreReceipt& receipt);
    bool SaveLedger() const;
    /// Of the receipts of that product, the one that runs longest.
    const backend::StoreReceipt* FindLatestReceipt(const std::string& productId) const;
    /// Forgets the subscriptions that have run out, as the store does when it is next asked about them.
    void DropLapsed() const;

    Listener _listener;
    // A lookup may find that a subscription has run out since.
    mutable std::map<std::string, Listing> _listings;
    mutable Ledger _ledger;
};

}  // namespace tandix
