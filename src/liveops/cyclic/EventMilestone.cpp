#include "liveops/cyclic/EventMilestone.h"

#include <tuple>

#include "analytics/publisher/Product.h"

namespace tandix {

Product EventMilestone::GetRewardProducts() const {
    Product product;
    if (coinReward > 0) product.AddVirtualCurrency("gold", "currency", coinReward);
    const std::tuple<const char*, const char*, int> items[] = {
        {"freeze", "booster", freezeReward},
        {"hint", "booster", hintReward},
        {"timer", "booster", timeReward},
        {"magnet", "booster", magnetReward},
        {"ad_block", "ad_block", adBlockReward},
        {"skip_its", "skip_it", skipItReward},
        {"infinite_life", "life", infiniteLifeReward},
    };
    for (const auto& [name, kind, amount] : items) {
        if (amount > 0) product.AddItem(name, kind, amount);
    }
    return product;
}

}  // namespace tandix
