/*
 * Exercises the store page, the store popup, the mini store and the gold bar they share. Gold is
 * added to the player first and flown in afterwards, so the bar runs behind the balance for a
 * while, and several tests check that it catches up and is released. The rest cover the free gold
 * tiles with their waiting times, and which ways of closing a store popup return to its opener.
 * The fixture counts those returns in one field that keeps adding up within a test.
 */
#include "core/config/ConfigController.h"
#include "economy/EconomyTest.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/store/FreeGoldTile.h"
#include "economy/store/StorePopup.h"
#include "platform/runtime/Scenes.h"
#include "ui/popup/PopupRequest.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {

namespace {

class StoreTest : public EconomyTest {
protected:
    // Searched anew on each call, so there must be a gold bar in the current scene.
    static GoldBarUI& GoldBar() { return *Scenes::Root().FindInChildren<GoldBarUI>(); }

    StorePopupArgs CountingArgs() {
        StorePopupArgs args;
        args.OnPopupClose = Counting(returns);
        return args;
    }

    int returns = 0;
};

TEST_F(StoreTest, TheGoldBarEndsOnTheBalanceAfterOverlappingFlyIns) {
    // Frozen so that the bar does not jump to the new balance by itself. The second fly-in starts
    // while the first is under way; the bar has to end on 300 + 12 + 153 = 465, call back once and
    // release itself.
    GoldBar().SetGoldBarFreezeStatus(true);
    Player().AddGold(12, "none");
    GoldBar().CollectCoin(12);
    Do("wait 0.1");
    EXPECT_EQ(GoldBar().ShownAmount(), 300);
    Player().AddGold(153, "none");
    GoldBar().CollectCoin(153, true, Vec2(0), Counting(returns));
    Do("wait 2");
    EXPECT_EQ(GoldBar().ShownAmount(), 465);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(GoldBar().IsFrozen());
}

// Three ways in which gold is expected but does not come: a refused claim, a survey that is left,
// and a payment answered with code 113, which pays nothing here. A bar left frozen would stop
// following the balance.
TEST_F(StoreTest, TheGoldBarIsReleasedWhenNoGoldComes) {
    Controllers().ConfigController->IsSurveyActive = true;
    Do("open StoreMenuPage\nfault /app/claimFreeGold code 5\ntap #free-gold\nwait 1");
    EXPECT_FALSE(GoldBar().IsFrozen());

    Do("tap #survey\npause\nresume\nwait 1");
    EXPECT_FALSE(GoldBar().IsFrozen());

    Do("fault /payment/verifyPayment code 113\ntap #buy-MasterBundle");
    Pay();
    EXPECT_FALSE(GoldBar().IsFrozen());
    EXPECT_EQ(Player().GetGold(), 300);
}

TEST_F(StoreTest, TheBackendPaysFreeGoldOnlyOnceAndItsBadgeComesBack) {
    Do("open StoreMenuPage\ntap #free-gold\nwait 1");
    // Clearing the time on the player's side makes the tile claimable early. The backend still
    // pays just once (300 + 20) and the waiting time of 21600 seconds, six hours, is put back.
    Player().SetFreeGoldNextClaimTimestamp(0);
    Do("wait 1\ntap #free-gold\nwait 1");
    EXPECT_EQ(Player().GetGold(), 320);
    EXPECT_NEAR(Player().GetFreeGoldNextClaimTimestamp() - Now(), 21600, 5);

    Do("skip 21600\nwait 1");
    const Node& badge =
        Scenes::Root().FindInChildren<FreeGoldTile>()->GetNode().FindInChildren<BadgeWidget>()->GetNode();
    EXPECT_TRUE(badge.IsActive());
    // The scale is checked as well as the active state, because a badge scaled down to nothing
    // would be active and yet not seen.
    EXPECT_EQ(badge.LocalScale().x, 1);
}

// A label that kept running would change over the 60 skipped seconds. It has to keep its text
// while the other tab shows and catch up once the store is back.
TEST_F(StoreTest, TheFreeGoldCountdownRestsWhileAnotherPageShows) {
    Do("open StoreMenuPage\ntap #free-gold\nwait 1\ntap #tab-home\nwait 1");
    const LabelWidget& countdown =
        *Scenes::Root().FindInChildren<FreeGoldTile>()->GetNode().FindInChildren<CountdownLabel>();
    const std::string shownWhenLeft = countdown.Text();
    Do("skip 60\nwait 1");
    EXPECT_EQ(countdown.Text(), shownWhenLeft);

    Do("tap #tab-store\nwait 1");
    EXPECT_NE(countdown.Text(), shownWhenLeft);
}

// The one video left pays 10 gold and locks the tile; a day of 86400 seconds later the button is
// back.
TEST_F(StoreTest, TheLastVideoOfTheDayLocksItsTileUntilTomorrow) {
    Player().SetRewardedVideoRemainingLimit(1);
    Do("open StoreMenuPage\nuntil button #free-gold-video\ntap #free-gold-video\nwait 7\ntap #close\nwait 2");
    EXPECT_EQ(Player().GetGold(), 310);
    EXPECT_FALSE(Try("tap #free-gold-video"));
    Do("skip 86400\nuntil button #free-gold-video");
}

// The counter still stands at 300 after 1.05 seconds and at 330 after 1.12, so the first coin
// lands in between and carries 30 of the 150 gold, a fifth.
TEST_F(StoreTest, TheMiniStoresFirstCoinLeavesAfterATenthOfASecond) {
    Do("open StorePage\nwait 1");
    Player().AddGold(150, "none");
    Do("wait 1.05");
    EXPECT_TRUE(Shows("300"));
    Do("wait 0.07");
    EXPECT_TRUE(Shows("330"));
}

TEST_F(StoreTest, TheMiniStoresCounterEndsOnTheBalance) {
    Do("open StorePage");
    // An amount that does not divide evenly by five: whatever each coin carries, the counter must
    // end on 300 + 1153.
    Player().AddGold(1153, "none");
    Do("wait 2");
    EXPECT_TRUE(Shows("1,453"));
}

// Closing with the back key returns once. Leaving through the subscription or through the offline
// message adds nothing, so the count stays at 1 even after the last popup is closed.
TEST_F(StoreTest, ClosingAStorePopupReturnsToItsOpenerButLeavingForAnotherPopupDoesNot) {
    Popups().ShowStorePopup(CountingArgs());
    Do("wait 0.5\nback\nuntil no popup");
    EXPECT_EQ(returns, 1);

    Popups().AddPopupToQueue(MakePopupRecord(CountingArgs(), MakePopupTemplate<StorePopup>()));
    Do("wait 0.5\ntap #subscription\nwait 1\nback\nuntil no popup");
    EXPECT_EQ(returns, 1);

    Popups().ShowStorePopup(CountingArgs());
    Do("wait 0.5\ntap #more-offers\noffline\ntap #free-gold\nuntil text No Internet!\nwait 1\nback\nuntil no popup");
    EXPECT_EQ(returns, 1);
}

TEST_F(StoreTest, TheOldStorePopupsPacksShowWhatTheStoreKnowsOfTheirPrices) {
    // Checked first, because before the store is ready the labels would say nothing about what it
    // knows of the prices.
    ASSERT_TRUE(Controllers().PurchaseController->IsInitialized());
    Popups().AddPopupToQueue(MakePopupRecord(StorePopupArgs{}, MakePopupTemplate<StorePopup>()));
    Do("wait 0.5");
    EXPECT_FALSE(Shows("Buy"));  // the store has no price for their ids
}

// Without gold the tap on the price of 100 leads to the store. The final "until" is the check
// itself: it waits for the first popup to come back.
TEST_F(StoreTest, ClosingTheStoreBringsTheTimeUpPopupBack) {
    Player().SetGold(0);
    Do("open TimeUpPopup\ntap 100\nuntil popup StorePage\nwait 0.5\nback\nuntil popup TimeUpPopup");
}

}  // namespace

}  // namespace tandix
