/*
 * Checks that ToString gives a product number the name used towards the backend, and that a number
 * without a name comes out as its digits.
 */
#include "player/network/wire/ProductTypes.h"

#include <gtest/gtest.h>

namespace tandix {
namespace {

TEST(ProductTypesTest, NumbersHaveTheNamesTheBackendKnows) {
    // Names do not simply count on: 234 is IncrementalOffer4 and 238 is IncrementalOffer8, yet 235
    // has no name and stays "235".
    const std::pair<int, const char*> cases[] = {
        {9, "Gold8000"},
        {100, "RemoveAds"},
        {110, "RemoveAds2"},
        {210, "RemoveAdsOffer11"},
        {211, "211"},
        {234, "IncrementalOffer4"},
        {235, "235"},
        {238, "IncrementalOffer8"},
        {348, "SkipItsOffer29"},
        {421, "TandixClubOffer22"},
        {422, "TandixClubRVOffer"},
    };
    for (const auto& [number, name] : cases) EXPECT_EQ(ToString(ProductTypes{number}), name);
}

}  // namespace
}  // namespace tandix
