#include "liveops/seasonal/SeasonalEventController.h"

#include "platform/runtime/Log.h"

namespace tandix {
namespace {

constexpr SeasonalEventIAPBundleDTO BundleOffers[] = {
    {ProductTypes::SeasonalEvent1, 200, 1, 60},     {ProductTypes::SeasonalEvent2, 500, 3, 120},
    {ProductTypes::SeasonalEvent3, 1000, 6, 240},   {ProductTypes::SeasonalEvent4, 1500, 9, 480},
    {ProductTypes::SeasonalEvent5, 2500, 15, 960},  {ProductTypes::SeasonalEvent6, 6000, 35, 2880},
    {ProductTypes::SeasonalEvent7, 9800, 75, 4320},
};

}  // namespace

const SeasonalEventIAPBundleDTO& SeasonalEventController::GetSeasonalEventBundleInfo(ProductTypes type) const {
    for (const SeasonalEventIAPBundleDTO& bundle : BundleOffers) {
        if (bundle.ProductType == type) return bundle;
    }
    Log::Error("Wrong product type requested {0}", ToString(type));
    return BundleOffers[0];
}

}  // namespace tandix
