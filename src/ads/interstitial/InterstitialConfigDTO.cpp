/*
 * Builds the nested JSON summary of the interstitial experiment that goes out with analytics
 * events.
 */
#include "ads/interstitial/InterstitialConfigDTO.h"

namespace tandix {
namespace {

// Turns a text that was never set into JSON null, so that it can be told from a real name or id.
json::Value TextOrNull(const std::string& text) {
    return text.empty() ? json::Value() : json::Value(text);
}

}  // namespace

json::Value InterstitialConfigDTO::GetAdditionalData() const {
    using json::Value;
    // The entries carry no label, so their order tells them apart: ad removal first, then the
    // offer that adds gold.
    const Value offers = Value::Array({
        Value::Object({{"productId", TextOrNull(removeAdsOverrideProductString)}}),
        Value::Object({{"productId", TextOrNull(removeAdsOfferOverrideProductString)},
                       {"goldAmount", removeAdsOfferOverrideGoldAmount}}),
    });
    const Value summary = Value::Object({
        {"experimentName", TextOrNull(experimentName)},
        {"variantName", TextOrNull(variantName)},
        {"useModel", useModel},
        {"useModelIntervention", useModelIntervention},
        {"offerConfigs", offers},
    });
    return Value::Object({{"inter", summary}});
}

}  // namespace tandix
