/*
 * Builds the table of everything on sale and looks products up in it by type or by store id.
 * Single products go through Add, which prefixes the id, and numbered runs through AddSeries,
 * which derives type, name and id from a position in a price list; both end in AddWithId, which
 * appends the entry. The table is built once, on first use, and both lookups search that one
 * instance. The order of the calls is the order of the catalogue, and the order within a price
 * list decides which product gets which price.
 */
#include "player/network/wire/ProductCatalogue.h"

#include <algorithm>
#include <initializer_list>

#include <fmt/core.h>

namespace tandix {

namespace {

using enum ProductTypes;

// `oneTimeOnly` is separate from the store's kind: Once is a consumable to the store yet marked as
// a single purchase, while Lasting is both non-consumable and single.
struct Terms {
    StoreProductTypes kind;
    bool oneTimeOnly;
};
constexpr Terms Repeatable{StoreProductTypes::Consumable, false};
constexpr Terms Once{StoreProductTypes::Consumable, true};
constexpr Terms Lasting{StoreProductTypes::NonConsumable, true};
constexpr Terms Renewing{StoreProductTypes::Subscription, false};

/// Products whose types and names are numbered in a row.
struct Series {
    // Later members are reached by adding to this one's integer value, so the enumerators of a
    // series must be consecutive and in the order of the prices.
    ProductTypes first;
    int firstNumber;
    const char* name;
    Terms terms;
    const char* idFormat;  // {0} is the number, {1} the price in cents
};

using Catalogue = std::vector<StoreProduct>;

void AddWithId(Catalogue& all, ProductTypes type, std::string name, Terms terms, const std::string& id, int cents,
               int quantity = 1) {
    // The same id fills both id fields. The cast comes before the division because integer
    // division would turn 299 cents into 2 instead of 2.99.
    all.push_back(
        {type, terms.kind, std::move(name), quantity, terms.oneTimeOnly, id, id, static_cast<float>(cents) / 100});
}

void Add(Catalogue& all, ProductTypes type, std::string name, Terms terms, const std::string& idEnd, int cents,
         int quantity = 1) {
    AddWithId(all, type, std::move(name), terms, "tandix." + idEnd, cents, quantity);
}

// With RemoveAds3, first number 3 and prices 199, 299, ..., the second step gives the type after
// RemoveAds3, the name "Remove Ads 4", the id "tandix.removeads.299" and the price 2.99.
void AddSeries(Catalogue& all, const Series& series, std::initializer_list<int> pricesInCents) {
    int step = 0;
    for (const int cents : pricesInCents) {
        const int number = series.firstNumber + step;
        Add(all, static_cast<ProductTypes>(static_cast<int>(series.first) + step),
            fmt::format("{} {}", series.name, number), series.terms,
            fmt::format(fmt::runtime(series.idFormat), number, cents), cents);
        ++step;
    }
}

void AddGoldPacks(Catalogue& all) {
    constexpr struct {
        ProductTypes type;
        int gold, cents;
    } Packs[] = {{Gold150, 150, 199},    {Gold500, 500, 499},    {Gold1000, 1000, 999},
                 {Gold2000, 2000, 1999}, {Gold4000, 4000, 3999}, {Gold8000, 8000, 7999}};
    for (const auto& [type, gold, cents] : Packs) {
        // The amount of gold is also the quantity; the other products keep the default of 1.
        Add(all, type, fmt::format("{} Gold", gold), Repeatable, fmt::format("gold{}", gold), cents, gold);
    }
}

Catalogue BuildCatalogue() {
    // Nine prices, used for two series that each run from number 3 to 11.
    const auto dollarSteps = {199, 299, 399, 499, 599, 699, 799, 899, 999};
    Catalogue all;
    AddGoldPacks(all);

    Add(all, RemoveAds, "Remove Ads", Lasting, "removeads", 299);
    Add(all, RemoveAds2, "Remove Ads 2", Lasting, "removeads.2", 599);
    AddSeries(all, {RemoveAds3, 3, "Remove Ads", Lasting, "removeads.{1}"}, dollarSteps);
    Add(all, PiggyBank, "Piggy Bank", Repeatable, "piggybank", 299);
    Add(all, RemoveAdsOffer, "Remove Ads Offer", Once, "removeadsoffer", 299);
    Add(all, RemoveAdsOffer2, "Remove Ads Offer 2", Once, "removeadsoffer.2", 599);
    AddSeries(all, {RemoveAdsOffer3, 3, "Remove Ads Offer", Lasting, "removeadsoffer.{1}"}, dollarSteps);
    Add(all, RemoveAdsOfferNonConsumable, "Remove Ads Offer Non-Consumable", Lasting, "removeadsoffer.nonconsumable",
        599);

    AddSeries(all, {EndlessTreasure1, 1, "Endless Treasure", Repeatable, "endlesstreasure{0}"},
              {299, 599, 999, 1499, 2399, 3699, 5999});
    Add(all, BattlePass, "Battle Pass", Repeatable, "battlepass", 999);
    AddSeries(all, {IncrementalOffer1, 1, "Incremental Offer", Once, "incrementaloffer{0}"}, {99, 199, 299, 599});
    // The first series ends at 4 and this one starts at 8, so numbers 5 to 7 are not in the
    // catalogue; one longer list could not leave that gap.
    AddSeries(all, {IncrementalOffer8, 8, "Incremental Offer", Once, "incrementaloffer{0}"},
              {999, 1499, 2399, 3699, 5999, 9499, 14999, 23999, 34999, 59999, 99999});

    Add(all, BeginnerBundle, "Beginner's Bundle", Once, "beginnerbundle", 199);
    Add(all, MasterBundle, "Master Bundle", Repeatable, "masterbundle", 699);
    Add(all, SuperBundle, "Super Bundle", Repeatable, "superbundle", 1299);
    Add(all, MegaBundle, "Mega Bundle", Repeatable, "megabundle", 2499);
    Add(all, GiantBundle, "Giant Bundle", Repeatable, "giantbundle", 4999);
    Add(all, LegendaryBundle, "Legendary Bundle", Repeatable, "legendarybundle", 9999);

    // Do not sort these prices: 1099 stands twentieth and so belongs to number 20. The id holds
    // only the price, padded to four digits (199 gives "skip.rv.0199"), so a repeated price would
    // produce a duplicate id.
    AddSeries(all, {SkipItsOffer1, 1, "Skip Its Offer", Repeatable, "skip.rv.{1:04}"},
              {199,  299,  399,  499,  599,  699,  799,  899,  999,  1299, 1599, 1999, 2299, 2499, 2599,
               2699, 2799, 2899, 2999, 1099, 1399, 1799, 2099, 2199, 1199, 1499, 1699, 1899, 2399});
    AddSeries(all, {SeasonalEvent1, 1, "Seasonal Event", Repeatable, "seasonalevent{0}"},
              {199, 499, 999, 1499, 2499, 5999, 9999});
    Add(all, FlashSaleOffer1, "FlashSale Offer 1", Once, "specialdayoffer", 999);
    AddSeries(all, {AdBlockOffer1, 1, "Ad Block Offer", Repeatable, "block.forced.{1:04}"},
              {199, 299, 399, 499, 599, 699, 799, 899, 999, 1299, 1599, 1999, 2299, 2499, 99});
    Add(all, SagaMapItemsOffer, "Saga Map Items Offer", Repeatable, "saga.map.items.0299", 299);

    // The three plans of the membership's offer, under the ids whose prices its popups show.
    AddWithId(all, SubscriptionPackWeekly1, "Weekly Diamond Membership", Renewing, "quoddle.subscriptionweekly1", 399);
    // Goes through AddWithId because the subscription ids lack the prefix that Add puts in front.
    AddWithId(all, SubscriptionPackMonthly1, "Monthly Diamond Membership", Renewing, "quoddle.subscriptionmonthly1",
              999);
    AddWithId(all, SubscriptionPackYearly1, "Yearly Diamond Membership", Renewing, "quoddle.subscriptionyearly1", 4999);

    AddSeries(all, {TandixClubOffer1, 1, "Tandix Club Offer", Repeatable, "fernwick.{1}"},
              {1299, 2499, 3499, 4999, 9999, 299, 499, 699, 999});
    // These three prices also occur in the series above; the "a_" keeps their ids apart.
    AddSeries(all, {TandixClubOffer10, 10, "Tandix Club Offer", Repeatable, "fernwick.a_{1}"}, {699, 1299, 3499});
    // Padding to three digits only affects the last price: 99 becomes "099", while 19999 is
    // unchanged.
    AddSeries(all, {TandixClubOffer13, 13, "Tandix Club Offer", Repeatable, "fernwick.{1:03}"},
              {19999, 29999, 39999, 49999, 59999, 69999, 79999, 89999, 99999, 99});
    return all;
}

// Searches from the front and returns the first match. The pointer refers into the static
// catalogue, which is never changed after it is built, so callers may keep it but do not own it.
template <class Key, class Field>
const StoreProduct* Find(const Key& key, Field field) {
    const auto found = std::ranges::find(ProductCatalogue(), key, field);
    return found == ProductCatalogue().end() ? nullptr : &*found;
}

}  // namespace

const std::vector<StoreProduct>& ProductCatalogue() {
    // A local static is initialised on the first call, even when several threads arrive together,
    // and later calls return the same vector. Find relies on that when it compares its iterator
    // with end().
    static const Catalogue catalogue = BuildCatalogue();
    return catalogue;
}

const StoreProduct* FindStoreProduct(ProductTypes productType) {
    return Find(productType, &StoreProduct::ProductType);
}

const StoreProduct* FindStoreProduct(std::string_view productId) {
    // Needs the complete id, prefix included, in the same letter case.
    return Find(productId, &StoreProduct::ProductIdGoogle);
}

}  // namespace tandix
