#pragma once

// What the publisher's analytics call goods and money.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Json.h"

namespace tandix {

struct Item {
    int itemAmount = 0;
    std::string itemName;
    std::string itemType;

    void Fields(json::Fields& f) { f("itemAmount", itemAmount)("itemName", itemName)("itemType", itemType); }
};

struct VirtualCurrency {
    int virtualCurrencyAmount = 0;
    std::string virtualCurrencyName;
    std::string virtualCurrencyType;

    void Fields(json::Fields& f) {
        f("virtualCurrencyAmount", virtualCurrencyAmount)("virtualCurrencyName", virtualCurrencyName);
        f("virtualCurrencyType", virtualCurrencyType);
    }
};

struct RealCurrency {
    int realCurrencyAmount = 0;  // in the currency's minor units
    std::string realCurrencyType;

    void Fields(json::Fields& f) { f("realCurrencyAmount", realCurrencyAmount)("realCurrencyType", realCurrencyType); }
};

// Everything on one side of an exchange.
struct Product {
    std::vector<Item> items;
    std::optional<RealCurrency> realCurrency;
    std::vector<VirtualCurrency> virtualCurrencies;

    void AddItem(std::string name, std::string type, int amount) {
        items.push_back({amount, std::move(name), std::move(type)});
    }
    void AddVirtualCurrency(std::string name, std::string type, int amount) {
        virtualCurrencies.push_back({amount, std::move(name), std::move(type)});
    }

    void Fields(json::Fields& f) {
        f("items", items)("realCurrency", realCurrency)("virtualCurrencies", virtualCurrencies);
    }
};

}  // namespace tandix
