#pragma once

#include <span>
#include <string>

#include "analytics/publisher/Product.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {

struct ItemRewards;

/// The steps that every grant is made of. Each does nothing for an amount below 1, and lists what it gave in
/// `received`.
class Grant {
public:
    enum class Refill { No, Yes };
    enum class Route {
        Direct,
        Store,  // only configured boosters, and announced as bought
    };

    Product received;

    Grant& Lives(int count);
    Grant& InfiniteLives(int minutes, Refill refill = Refill::No);
    /// The player record reports gold by itself under any source but "none".
    Grant& Gold(int amount, const std::string& source = "none");
    Grant& SkipIts(int count);
    Grant& AdFreeMinutes(int minutes);
    Grant& Booster(const PowerUpDTO& booster, Route route);
    Grant& Boosters(std::span<const PowerUpDTO> boosters, Route route);
    void Report(const std::string& rewardName) const;
};

/// The bundle's lives, infinite lives, gold and boosters, as analytics is told of them.
Product DescribeRewards(const ItemRewards& rewards);

}  // namespace tandix
