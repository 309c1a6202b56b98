/*
 * Converts product types to their names and back by two tables, one for single products and one
 * for numbered runs. `ToString` falls back to the plain number, and `ParseProductType` searches by
 * calling `ToString`, so a name added to either table works in both directions.
 */
#include "player/network/wire/ProductTypes.h"

namespace tandix {
namespace {

using enum ProductTypes;

struct NamedProduct {
    ProductTypes type;
    const char* name;
};

constexpr NamedProduct kNamedProducts[] = {
    {Gold1, "Gold1"},
    {Gold5, "Gold5"},
    {Gold10, "Gold10"},
    {Gold30, "Gold30"},
    {Gold150, "Gold150"},
    {Gold500, "Gold500"},
    {Gold1000, "Gold1000"},
    {Gold2000, "Gold2000"},
    {Gold4000, "Gold4000"},
    {Gold8000, "Gold8000"},
    {RemoveAds, "RemoveAds"},
    {BeginnerBundle, "BeginnerBundle"},
    {MasterBundle, "MasterBundle"},
    {SuperBundle, "SuperBundle"},
    {MegaBundle, "MegaBundle"},
    {GiantBundle, "GiantBundle"},
    {LegendaryBundle, "LegendaryBundle"},
    {SubscriptionPackWeekly1, "SubscriptionPackWeekly1"},
    {SubscriptionPackMonthly1, "SubscriptionPackMonthly1"},
    {SubscriptionPackYearly1, "SubscriptionPackYearly1"},
    {SubscriptionPackWeekly2, "SubscriptionPackWeekly2"},
    {SubscriptionPackMonthly2, "SubscriptionPackMonthly2"},
    {SubscriptionPackYearly2, "SubscriptionPackYearly2"},
    {RemoveAdsOffer, "RemoveAdsOffer"},
    {RemoveAdsOfferNonConsumable, "RemoveAdsOfferNonConsumable"},
    {PiggyBank, "PiggyBank"},
    {SpecialDayOffer, "SpecialDayOffer"},
    {BattlePass, "BattlePass"},
    {FlashSaleOffer1, "FlashSaleOffer1"},
    {SagaMapItemsOffer, "SagaMapItemsOffer"},
    {TandixClubRVOffer, "TandixClubRVOffer"},
};

// Consecutive members whose names differ only in a running number.
struct ProductSeries {
    ProductTypes first;
    ProductTypes last;
    const char* prefix;
    int firstNumber;
};

// Both ends are included, and the enumerators between them must be consecutive. `IncrementalOffer`
// takes two rows because its numbers go from 4 to 8.
constexpr ProductSeries kProductSeries[] = {
    {RemoveAds2, RemoveAds11, "RemoveAds", 2},
    {RemoveAdsOffer2, RemoveAdsOffer11, "RemoveAdsOffer", 2},
    {EndlessTreasure1, EndlessTreasure7, "EndlessTreasure", 1},
    {IncrementalOffer1, IncrementalOffer4, "IncrementalOffer", 1},
    {IncrementalOffer8, IncrementalOffer18, "IncrementalOffer", 8},
    {SeasonalEvent1, SeasonalEvent7, "SeasonalEvent", 1},
    {SkipItsOffer1, SkipItsOffer29, "SkipItsOffer", 1},
    {AdBlockOffer1, AdBlockOffer15, "AdBlockOffer", 1},
    {TandixClubOffer1, TandixClubOffer22, "TandixClubOffer", 1},
};

}  // namespace

std::string ToString(ProductTypes type) {
    for (const NamedProduct& product : kNamedProducts) {
        if (product.type == type) return product.name;
    }
    for (const ProductSeries& series : kProductSeries) {
        if (type < series.first || type > series.last) continue;
        // `IncrementalOffer10` lies 2 after `IncrementalOffer8`, so the name gets 8 + 2 = 10.
        // Counting from the row's own start keeps the name independent of the enumerator's value.
        const int offset = static_cast<int>(type) - static_cast<int>(series.first);
        return series.prefix + std::to_string(series.firstNumber + offset);
    }
    return std::to_string(static_cast<int>(type));
}

std::optional<ProductTypes> ParseProductType(std::string_view name) {
    // `TandixClubRVOffer` is the upper bound, so a product numbered above it would be written by
    // `ToString` but not found here.
    for (int number = 0; number <= static_cast<int>(TandixClubRVOffer); ++number) {
        const auto type = static_cast<ProductTypes>(number);
        // A number without a name comes back from `ToString` as digits. The second test rejects
        // that match, so "57" is never parsed as a product.
        if (ToString(type) == name && std::to_string(number) != name) return type;
    }
    return std::nullopt;
}

}  // namespace tandix
