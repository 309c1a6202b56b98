/*
 * Turns the offer settings into a JSON summary by copying fields from the record, which stays
 * unchanged.
 */
#include "player/record/SkipItsDTO.h"

namespace tandix {

json::Value SkipItsDTO::GetAdditionalData() const {
    using json::Value;
    Value offers = Value::Array();
    for (const SkipItsOfferConfig& offer : offerConfigs) {
        // Each pack is listed under the key amount rather than the stored name skipItsAmount, and
        // pricePerSkipIt is left out.
        offers.Add(Value::Object(
            {{"productId", offer.productId}, {"amount", offer.skipItsAmount}, {"discountText", offer.discountText}}));
    }
    const Value summary = Value::Object({
        {"experimentName", experimentName},
        {"variantName", variantName},
        {"enabled", enabled},
        {"useModel", useModel},
        {"limitedOfferCooldown", limitedOfferCooldown},
        {"useModelIntervention", useModelIntervention},
        {"limitedOfferCoinCost", limitedOfferCoinCost},
        {"limitedOfferPurchaseLimit", limitedOfferPurchaseLimit},
        {"limitedOfferSkipItsAmount", limitedOfferSkipItsAmount},
        {"offerConfigs", offers},
    });
    // The outer key keeps common names such as enabled apart from neighbouring data.
    return Value::Object({{"skip_its", summary}});
}

}  // namespace tandix
