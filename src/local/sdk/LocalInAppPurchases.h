#pragma once

#include <map>
#include <string>
#include <vector>

#include "local/backend/StoreReceipt.h"
#include "platform/sdk/InAppPurchases.h"

namespace tandix {

/// A store that charges nothing. It sells whatever it is initialised with, at the list price in dollars, and keeps its
/// ledger in the data folder.
class LocalInAppPurchases : public InAppPurchases {
public:
    Store GetStore() const override { return Store::GooglePlay; }
    void Initialize(const std::vector<Definition>& products, Listener listener) override;
    const PurchasableProduct* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const PurchasableProduct& product) override;
    void RestoreTransactions(Callback<bool> onComplete) override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const PurchasableProduct&) const override { return {}; }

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

    Listener _listener;
    std::map<std::string, Listing> _listings;
    Ledger _ledger;
};

}  // namespace tandix
