/*
 * Runs a flash sale from its configuration through its popup and store tile to the purchase and
 * the count of purchases made. The fixture sets up the sale before the game reaches the menu, and
 * each test then enters through OpenPopup or OpenTile. Payments are finished with Pay or Decline,
 * and the tests check that failures leave the buttons usable and that a purchase is counted even
 * if the popup or the game has gone meanwhile.
 */
#include "economy/offers/SpecialOfferController.h"
#include "economy/purchase/PurchaseController.h"
#include "support/OfferTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

class FlashSaleTest : public OfferTest {
protected:
    /// A sale that has ten minutes to run.
    FlashSaleTest() {
        // The tests lean on these numbers: 600 seconds to run, two purchases, 100 seconds between
        // automatic popups, and level 2 to unlock them.
        Configure("flash_sale_config", *json::Parse(R"({
            "prefabName": "sUMMER", "productID": "tandix.specialdayoffer", "purchaseLimit": 2, "priceMultiplier": 1.999,
            "saleStartTime": "@day-1", "saleEndTime": "@now+600", "popupCooldown": 100, "unlockLevel": 2})"));
    }

    static SpecialOfferController& Sale() { return *Controllers().SpecialOfferController; }

    void OpenPopup() {
        WaitForMenu();
        Sale().ShowFlashSalePopup();
        Do("until popup FlashSalePopup\nuntil button #buy");
    }

    void OpenTile() {
        WaitForMenu();
        Do("tap #tab-store\nuntil button #flash-sale\nwait 1");
    }

    /// Presses the button while purchases are refused before they start.
    void PressWithoutToken(const std::string& button) {
        // The token is taken away only for the length of the tap and then put back, so that the
        // same button can be tried again with success.
        const std::string token = std::exchange(Player().Token, "");
        Do("tap " + button);
        Player().Token = token;
    }
};

TEST(FlashSalePrices, TheCrossedOutPriceEndsInTheRealCents) {
    // Twice 2.49 is 4.98, but the result is 4.49: the cents are those of the real price, and only
    // the dollars come from the multiplier.
    EXPECT_NEAR(SpecialOfferController::GetSlashPrice(4.99f, 2), 9.99, 0.001);
    EXPECT_NEAR(SpecialOfferController::GetSlashPrice(2.49f, 2), 4.49, 0.001);
    EXPECT_NEAR(SpecialOfferController::GetSlashPrice(0.99f, 2.5f), 1.99, 0.001);
}

TEST_F(FlashSaleTest, ThePopupNeedsTheLevelAndTheCooldown) {
    WaitForMenu();
    EXPECT_TRUE(Sale().IsFlashSaleAvailable());
    // The sale itself is already on at this point; only the popup that opens by itself waits for
    // the level.
    EXPECT_FALSE(Sale().ShouldShowSpecialOfferPopupAutomatic());
    // The multiplier of 1.999 is cut to 199% and not rounded to 200%.
    EXPECT_EQ(Sale().GetValuePercentString(), "199%");
    EXPECT_EQ(Sale().GetOfferPriceString(), "$9.99");
    EXPECT_EQ(Sale().GetSlashPriceString(), "$19.99");

    Do("give level 2");
    EXPECT_TRUE(Sale().ShouldShowSpecialOfferPopupAutomatic());
    Sale().ShowFlashSalePopup();
    // The cooldown runs from the showing above and must be exceeded: after 100 seconds the popup
    // is still held back, after 101 it may come.
    Do("skip 100");
    EXPECT_FALSE(Sale().ShouldShowSpecialOfferPopupAutomatic());
    Do("skip 1");
    EXPECT_TRUE(Sale().ShouldShowSpecialOfferPopupAutomatic());
}

TEST_F(FlashSaleTest, ARefusedPurchaseLeavesThePopupsButtonAlive) {
    OpenPopup();
    EXPECT_FALSE(Try("tap #close")) << "hidden for two seconds";
    PressWithoutToken("#buy");
    EXPECT_TRUE(Shows("Please try again later!"));
    Do("tap #buy");
    Pay();
    EXPECT_EQ(Sale().GetFlashSalePurchasesMade(), 1);
    EXPECT_TRUE(State("/popup").IsNull());
}

TEST_F(FlashSaleTest, TheTileRecoversFromFailuresAndHidesWhenSoldOut) {
    OpenTile();
    // Two kinds of failure come first, one before the store opens and one declined in it. Neither
    // may block the purchases that follow.
    PressWithoutToken("#flash-sale");
    Do("tap #flash-sale");
    Decline();
    EXPECT_FALSE(IsABarFrozen());
    EXPECT_TRUE(Shows("Please try again later!"));

    const int gold = Player().GetGold();
    // Two purchases of 1000 gold each reach the limit, after which the tile can no longer be
    // tapped.
    for (int i = 0; i < 2; ++i) {
        Do("tap #flash-sale");
        Pay();
    }
    EXPECT_EQ(GoldBar().ShownAmount(), gold + 2000);
    EXPECT_FALSE(Try("tap #flash-sale"));
}

TEST_F(FlashSaleTest, AnotherProductIsNotCounted) {
    OpenPopup();
    Do("tap #buy");
    // The sale's own purchase is declined first, so a later purchase of other gold must not be
    // taken for it.
    Decline();
    Controllers().PurchaseController->BuyProduct(ProductTypes::Gold150);
    Pay();
    EXPECT_EQ(Sale().GetFlashSalePurchasesMade(), 0);
}

TEST_F(FlashSaleTest, APurchaseIsCountedAfterItsPopupHasGone) {
    OpenPopup();
    Do("tap #buy\nuntil button #store-pay");
    // The popup goes while the payment is still open, so the count cannot depend on the popup.
    Popups().CloseActivePopupImmediate();
    Pay();
    EXPECT_EQ(Sale().GetFlashSalePurchasesMade(), 1);
}

// The receipt of a game killed before its verification is verified at the next start, and its sale is charged then.
TEST_F(FlashSaleTest, APurchaseVerifiedAfterARestartIsCounted) {
    OpenPopup();
    const int gold = Player().GetGold();
    // The verification request is dropped, so the payment goes through without being confirmed.
    // The fault is lifted before the restart, so that the next start can verify it.
    Do("fault /payment/verifyPayment drop\ntap #buy");
    Pay();
    Do("fault /payment/verifyPayment off\nrestart");
    WaitForMenu();
    Do("wait 3");
    EXPECT_EQ(Player().GetGold(), gold + 1000);
    EXPECT_EQ(Sale().GetFlashSalePurchasesMade(), 1);
}

// Only its buttons, the back key, a purchase or a sold-out sale close it; its clock rests at zero.
TEST_F(FlashSaleTest, ThePopupStaysOpenAfterTheEndOfTheSale) {
    OpenPopup();
    // Skips the whole 600 seconds of the sale with the popup open.
    Do("skip 600\nwait 3");
    EXPECT_FALSE(Sale().IsFlashSaleAvailable());
    EXPECT_EQ(State("/popup"), "FlashSalePopup");
    EXPECT_TRUE(Shows("00:00"));
    // The button still starts a purchase after the end, and declining it does not close the popup
    // either.
    Do("tap #buy");
    Decline();
    EXPECT_EQ(State("/popup"), "FlashSalePopup");
    Do("back\nwait 1");
    EXPECT_TRUE(State("/popup").IsNull());
}

}  // namespace
}  // namespace tandix
