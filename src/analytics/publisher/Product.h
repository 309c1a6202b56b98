/*
 * Plain values that nest into one another to form an event's payload. A Product gathers items,
 * virtual currencies and at most one real currency; a Reward may hold one Product, and a
 * Transaction holds two, one for each direction. The Fields methods are what the JSON layer uses
 * to walk through them.
 */
#pragma once

// What the publisher's analytics is told about things gained, spent and bought.

#include <optional>
#include <string>
#include <vector>

namespace tandix {

namespace json {
// Declared only, which is enough for the references below and spares users of this header the JSON
// one.
class Fields;
}

struct VirtualCurrency {
    int virtualCurrencyAmount = 0;
    std::string virtualCurrencyName;
    std::string virtualCurrencyType;

    VirtualCurrency() = default;
    VirtualCurrency(std::string name, std::string type, int amount);
    void Fields(json::Fields& f);
};

struct RealCurrency {
    // A price of 4.99 in dollars is kept as 499.
    int realCurrencyAmount = 0;    // in the currency's minor units
    std::string realCurrencyType;  // ISO 4217

    RealCurrency() = default;
    RealCurrency(std::string type, float amount);
    void Fields(json::Fields& f);
};

struct Item {
    int itemAmount = 0;
    std::string itemName;
    std::string itemType;

    Item() = default;
    Item(std::string name, int amount);
    Item(std::string name, std::string type, int amount);
    void Fields(json::Fields& f);
};

struct Product {
    std::vector<Item> items;
    std::optional<RealCurrency> realCurrency;
    std::vector<VirtualCurrency> virtualCurrencies;

    void AddItem(std::string name, std::string type, int amount);
    /// Only when the amount is above 0.
    void AddItemIfAny(std::string name, std::string type, int amount);
    void AddVirtualCurrency(VirtualCurrency currency);
    void AddVirtualCurrency(std::string name, std::string type, int amount);
    void Fields(json::Fields& f);
};

struct Reward {
    std::string rewardName;
    // Unset differs from an empty Product: when unset, the key is left out of the JSON.
    std::optional<Product> rewardProducts;

    Reward() = default;
    explicit Reward(Product product);
    Reward(std::string name, std::optional<Product> product);
    /// Holds one item of that name.
    Reward(std::string name, std::string type, int amount);
    void Fields(json::Fields& f);
};

struct Transaction {
    std::string name;
    Product productReceived;
    Product productSpent;
    // This and productID may stay empty, in which case WexaAnalytics::InAppPurchase fills them
    // from its own arguments.
    std::string transactionID;
    std::string productID;

    void Fields(json::Fields& f);
};

// The order matters: InAppPurchase uses the value as an index into its table of names.
enum class ReceiptStatus { NoValidation, Success, Failure };

enum class ErrorEventType { Undefined, Debug, Info, Warning, Error, Critical };

}  // namespace tandix
