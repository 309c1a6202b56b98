#pragma once

#include "platform/json/Json.h"

#include <string>
#include <vector>

namespace tandix {

/// The ad-free time on sale.
struct AdBlockDTO {
    struct AdBlockOfferConfig {
        int adBlockDuration = 0;  // seconds
        std::string productId;
        std::string discountText;  // empty hides the badge

        void Fields(json::Fields& f) {
            f("adBlockDuration", adBlockDuration)("productId", productId)("discountText", discountText);
        }
    };

    std::string experimentName = "adBlockExperiment";
    std::string variantName = "default";
    bool enabled = false;
    int limitedOfferAdBlockDuration = 300;  // seconds
    int limitedOfferCoinCost = 50;          // 0 or less: paid with a video
    int limitedOfferPurchaseLimit = 1;      // per cooldown, 0 for no limit
    int limitedOfferCooldown = 86400;       // seconds, from the first offer taken after a refresh
    int levelGate = 2;
    std::vector<AdBlockOfferConfig> offerConfigs;

    void Fields(json::Fields& f) {
        f("experimentName", experimentName)("variantName", variantName)("enabled", enabled);
        f("limitedOfferAdBlockDuration", limitedOfferAdBlockDuration)("limitedOfferCoinCost", limitedOfferCoinCost);
        f("limitedOfferPurchaseLimit", limitedOfferPurchaseLimit)("limitedOfferCooldown", limitedOfferCooldown);
        f("levelGate", levelGate)("offerConfigs", offerConfigs);
    }
};

}  // namespace tandix
