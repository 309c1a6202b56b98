/*
 * Fills the analytics value types and maps them to JSON. Each Fields method pairs a type's members
 * with their keys, and nested values such as the products of a Transaction are described by their
 * own Fields. The constructors and Add methods take strings by value and move them into place.
 */
#include "analytics/publisher/Product.h"

#include "core/util/CurrencyConverter.h"
#include "platform/json/Json.h"

namespace tandix {

// The amount comes last here but is the first member, so aggregate order and constructor order
// differ.
VirtualCurrency::VirtualCurrency(std::string name, std::string type, int amount)
    : virtualCurrencyAmount(amount), virtualCurrencyName(std::move(name)), virtualCurrencyType(std::move(type)) {}

void VirtualCurrency::Fields(json::Fields& f) {
    f("virtualCurrencyAmount", virtualCurrencyAmount)("virtualCurrencyName", virtualCurrencyName);
    f("virtualCurrencyType", virtualCurrencyType);
}

// A price is taken as the decimal it was written as: 4.99f, a hair below 4.99, must not lose a cent.
RealCurrency::RealCurrency(std::string type, float amount)
    : realCurrencyAmount(CurrencyConverter::Convert(type, json::Value(amount).AsDouble())),
      realCurrencyType(std::move(type)) {}

void RealCurrency::Fields(json::Fields& f) {
    f("realCurrencyAmount", realCurrencyAmount)("realCurrencyType", realCurrencyType);
}

// Leaves itemType as an empty string.
Item::Item(std::string name, int amount) : Item(std::move(name), {}, amount) {}

Item::Item(std::string name, std::string type, int amount)
    : itemAmount(amount), itemName(std::move(name)), itemType(std::move(type)) {}

void Item::Fields(json::Fields& f) {
    f("itemAmount", itemAmount)("itemName", itemName)("itemType", itemType);
}

void Product::AddItem(std::string name, std::string type, int amount) {
    items.emplace_back(std::move(name), std::move(type), amount);
}

void Product::AddItemIfAny(std::string name, std::string type, int amount) {
    // Zero and negative amounts add nothing, so a caller can pass each possible gain without
    // checking it first.
    if (amount > 0) AddItem(std::move(name), std::move(type), amount);
}

void Product::AddVirtualCurrency(VirtualCurrency currency) {
    virtualCurrencies.push_back(std::move(currency));
}

void Product::AddVirtualCurrency(std::string name, std::string type, int amount) {
    virtualCurrencies.emplace_back(std::move(name), std::move(type), amount);
}

void Product::Fields(json::Fields& f) {
    // An unset realCurrency leaves its key out, while both lists are handed over even when empty.
    f("items", items).OmitIfNull("realCurrency", realCurrency)("virtualCurrencies", virtualCurrencies);
}

// Leaves rewardName empty; only the products are known.
Reward::Reward(Product product) : rewardProducts(std::move(product)) {}

Reward::Reward(std::string name, std::optional<Product> product)
    : rewardName(std::move(name)), rewardProducts(std::move(product)) {}

Reward::Reward(std::string name, std::string type, int amount) : Reward(std::move(name), Product()) {
    // Uses rewardName because name has already been moved from. The optional is filled, as the
    // delegated constructor received a Product. Name "Coins" with amount 5 thus gives a reward
    // called "Coins" holding 5 of an item "Coins".
    rewardProducts->AddItem(rewardName, std::move(type), amount);
}

void Reward::Fields(json::Fields& f) {
    f("rewardName", rewardName).OmitIfNull("rewardProducts", rewardProducts);
}

// Both products are passed on even when one side is empty.
void Transaction::Fields(json::Fields& f) {
    f("name", name)("productReceived", productReceived)("productSpent", productSpent);
    f("transactionID", transactionID)("productID", productID);
}

}  // namespace tandix
