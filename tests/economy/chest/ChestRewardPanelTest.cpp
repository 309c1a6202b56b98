/*
 * Opens a chest panel on a canvas of its own and checks that two taps on Claim, with no wait
 * between them, run the callback once and count one opened chest.
 */
#include "economy/chest/ChestRewardPanel.h"

#include "economy/EconomyTest.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Ui.h"

namespace tandix {

namespace {

using ChestRewardPanelTest = EconomyTest;

TEST_F(ChestRewardPanelTest, ASecondTapClaimsNothing) {
    int claims = 0;
    Canvas::Create(Scenes::Root(), CanvasLayer::Popups)
        ->Add(View<ChestRewardPanel>())
        ->Setup(ChestTypes::Team, {10, 0, {}}, {}, 0, ChestColor::OCEANBLUE, {Unowned, [&claims] { ++claims; }});
    Do("tap Open\nuntil button Claim\ntap Claim\ntap Claim");
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(Player().GetOpenChestTotalCount(), 1);
}

}  // namespace

}  // namespace tandix
