#include "liveops/cyclic/EventMilestone.h"

#include <utility>

#include "analytics/publisher/Product.h"

namespace tandix {

Product EventMilestone::GetRewardProducts() const {
    Product product;
    if (coinReward > 0) product.AddVirtualCurrency("gold", "currency", coinReward);
    const std::pair<const char*, int> items[] = {
        {"freeze", freezeReward},
        {"hint", hintReward},
        {"timer", timeReward},
        {"magnet", magnetReward},
        {"ad_block", adBlockReward},
        {"skip_its", skipItReward},
        {"infinite_life", infiniteLifeReward},
    };
    for (const auto& [name, amount] : items) {
        if (amount > 0) product.AddItem(name, "power_up", amount);
    }
    return product;
}

}  // namespace tandix
