/*
 * Translates between store ids and product types through the catalogue, and holds both directions
 * to the family's range.
 */
#include "ads/offers/ProductFamily.h"

#include "platform/runtime/Log.h"
#include "player/network/wire/ProductCatalogue.h"

namespace tandix {

std::optional<ProductTypes> ProductFamily::TypeOf(const std::string& productId) const {
    const StoreProduct* product = FindStoreProduct(productId);
    if (product && Contains(product->ProductType)) return product->ProductType;
    Log::Error("Couldn't find offer with product id: {}", productId);
    return {};
}

// The range is checked first, so a type outside the family is never looked up.
std::string ProductFamily::IdOf(ProductTypes type) const {
    const StoreProduct* product = Contains(type) ? FindStoreProduct(type) : nullptr;
    return product ? product->GetAppropriateProductId() : std::string();
}

}  // namespace tandix
