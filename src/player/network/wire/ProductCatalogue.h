#pragma once

#include <string_view>
#include <vector>

#include "player/network/wire/StoreProduct.h"

namespace tandix {

/// Everything that can be bought for money, in the order it is registered with the purchase service. The backend
/// checks payments against it.
const std::vector<StoreProduct>& ProductCatalogue();

// Both give null for what is not on sale.
const StoreProduct* FindStoreProduct(ProductTypes productType);
const StoreProduct* FindStoreProduct(std::string_view productId);

}  // namespace tandix
