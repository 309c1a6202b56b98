/*
 * Looks up a club product by its type and turns it into the reward that a purchase pays.
 */
#include "economy/subscription/TandixClubDTO.h"

#include <algorithm>

namespace tandix {

const TandixClubProduct* TandixClubDTO::GetTandixClubProduct(ProductTypes type) const {
    // Products carry their type as text, so the comparison is by name and the first match wins.
    // The pointer leads into the list and holds until that list changes.
    const auto found = std::ranges::find(products, ToString(type), &TandixClubProduct::productType);
    return found == products.end() ? nullptr : &*found;
}

PurchaseReward TandixClubDTO::GetPurchaseRewardForOffer(ProductTypes type) const {
    const TandixClubProduct* product = GetTandixClubProduct(type);
    if (!product) return {.ProductType = type};
    return {.ProductType = type,
            .GoldRewardAmount = product->goldRewardAmount,
            .InfiniteLifeRewardMinutes = product->infiniteLifeRewardMinutes,
            .SkipItsRewardAmount = product->skipItsRewardAmount,
            .PowerUpRewardList = product->powerUpRewardList};
}

}  // namespace tandix
