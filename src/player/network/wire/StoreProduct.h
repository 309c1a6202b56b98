/*
 * Describes catalogue products with their type, quantity, price and an id for each store.
 */
#pragma once

#include <string>

#include "player/network/wire/ProductTypes.h"

namespace tandix {

enum class StoreProductTypes { Consumable, NonConsumable, Subscription };

// One row of the in-app product catalogue.
struct StoreProduct {
    ProductTypes ProductType{};
    StoreProductTypes StoreProductType = StoreProductTypes::Consumable;
    std::string ProductName;
    int Quantity = 0;
    bool OneTimeOnly = false;
    std::string ProductIdApple;
    std::string ProductIdGoogle;
    float PriceUSD = 0;

    // Returns a reference into this product, so it must not outlive the product.
    const std::string& GetAppropriateProductId() const { return ProductIdGoogle; }
};

}  // namespace tandix
