#pragma once

#include "platform/json/Json.h"

#include <string>
#include <vector>

namespace tandix {

/// The skip-its on sale.
struct SkipItsDTO {
    struct SkipItsOfferConfig {
        int skipItsAmount = 0;
        std::string productId;
        std::string discountText;  // empty hides the badge
        float pricePerSkipIt = 0;

        void Fields(json::Fields& f) {
            f("skipItsAmount", skipItsAmount)("productId", productId)("discountText", discountText);
            f("pricePerSkipIt", pricePerSkipIt);
        }
    };

    std::string experimentName = "skipItsExperiment";
    std::string variantName = "default";
    bool enabled = true;
    int limitedOfferSkipItsAmount = 1;
    int limitedOfferCoinCost = 50;      // 0 or less: paid with a video
    int limitedOfferPurchaseLimit = 1;  // per cooldown, 0 for no limit
    int limitedOfferCooldown = 259200;  // seconds, from the first offer taken after a refresh
    bool useModel = false;              // ask the bandit
    bool useModelIntervention = false;  // take the packs from its answer
    std::vector<SkipItsOfferConfig> offerConfigs;

    /// The summary attached to every analytics event.
    json::Value GetAdditionalData() const;

    void Fields(json::Fields& f) {
        f("experimentName", experimentName)("variantName", variantName)("enabled", enabled);
        f("limitedOfferSkipItsAmount", limitedOfferSkipItsAmount)("limitedOfferCoinCost", limitedOfferCoinCost);
        f("limitedOfferPurchaseLimit", limitedOfferPurchaseLimit)("limitedOfferCooldown", limitedOfferCooldown);
        f("useModel", useModel)("useModelIntervention", useModelIntervention)("offerConfigs", offerConfigs);
    }
};

}  // namespace tandix
