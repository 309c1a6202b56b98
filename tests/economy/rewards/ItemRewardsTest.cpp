/*
 * Pins how a bundle of goods is merged with another and how its kinds are counted, using plain
 * values without a running game.
 */
#include "economy/rewards/ItemRewards.h"

#include <gtest/gtest.h>

namespace tandix {
namespace {

using enum PowerUpTypes;

// The gift's 2 hints join the first Hint entry (1 + 2 = 3), the second stays at 1, and FreezeTime
// is appended.
TEST(ItemRewards, MergingAddsToTheFirstEntryOfATypeAndLeavesTheStickerBehind) {
    ItemRewards total(10, 5, {{Hint, 1}, {Hint, 1}}, 1, 2);
    ItemRewards gift(20, 15, {{FreezeTime, 3}, {Hint, 2}}, 3, 4);
    gift.AdBlockDuration = 30;
    gift.StickerID = "star";

    total.AddRewards(gift);

    ItemRewards expected(30, 20, {{Hint, 3}, {Hint, 1}, {FreezeTime, 3}}, 4, 6);
    expected.AdBlockDuration = 30;
    EXPECT_EQ(total, expected);
}

TEST(ItemRewards, CountsOnlyWhatARewardScreenShows) {
    ItemRewards adFree;
    adFree.AdBlockDuration = 30;
    EXPECT_FALSE(adFree.HasRewards());
    EXPECT_EQ(adFree.TotalRewardKinds(), 0);

    // An entry of amount 0 makes the bundle count as having rewards but adds no kind.
    const ItemRewards emptyBooster(0, 0, {{Hint, 0}});
    EXPECT_TRUE(emptyBooster.HasRewards());
    EXPECT_EQ(emptyBooster.TotalRewardKinds(), 0);

    const ItemRewards withItemAndSticker(ItemRewards(10, 0, {{Magnet, 2}}), PairMatchItemTypes{}, "star");
    // Four kinds: gold, Magnet, the item and the sticker.
    EXPECT_EQ(withItemAndSticker.TotalRewardKinds(), 4);
}

}  // namespace
}  // namespace tandix
