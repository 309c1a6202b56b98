/*
 * Drives the incremental offers (the ladder) and the starter offer through the running game. Tests
 * that need an offer popup to come up by itself first restart into a second session; the others
 * arrange offers or open popups directly on the controllers. Scripted taps then buy, decline or go
 * offline, and the checks read three places: the controllers' current step and timers, the player
 * record, and what the screen and gold bar show. The player record is shared state, so the order
 * in which a test writes it and calls an Arrange method matters.
 */
#include "economy/offers/InAppOfferController.h"
#include "economy/offers/IncrementalOfferController.h"
#include "economy/rewards/RewardController.h"
#include "support/OfferTest.h"

namespace tandix {
namespace {

using enum IncrementalOfferTypes;

class OffersTest : public OfferTest {
protected:
    static IncrementalOfferController& Ladder() { return *Controllers().IncrementalOfferController; }
    static InAppOfferController& Starter() { return *Controllers().InAppOfferController; }

    // The first wait lets the launch reach the menu before it is restarted; the second leaves the
    // caller at the menu of the new session.
    void StartSecondSession() {
        WaitForMenu();
        Do("restart");
        WaitForMenu();
    }
};

// The current step follows the higher of the last purchase and the bought list: last 3 with 4
// bought gives 8, because the numbering jumps from 4 to 8. Step 14 repeats once bought, and a
// record of 17 falls back to 14 as well.
TEST_F(OffersTest, TheLadderOnlyMovesUpAndRepeatsItsTop) {
    const struct {
        IncrementalOfferTypes last;
        std::vector<IncrementalOfferTypes> bought;
        IncrementalOfferTypes current;
    } cases[] = {
        {None, {}, IncrementalOffer1},
        {None, {IncrementalOffer1, IncrementalOffer2}, IncrementalOffer3},
        {IncrementalOffer3, {IncrementalOffer4}, IncrementalOffer8},
        {IncrementalOffer9, {}, IncrementalOffer10},
        {IncrementalOffer13, {IncrementalOffer14}, IncrementalOffer14},
        {IncrementalOffer17, {}, IncrementalOffer14},
    };
    WaitForMenu();
    for (const auto& [last, bought, current] : cases) {
        Player().SetLastPurchasedIncrementalOfferType(last);
        Player().SetPurchasedIncrementalOfferTypes(bought);
        Ladder().ArrangeIncrementalOfferType();
        EXPECT_EQ(Ladder().GetCurrentIncrementalOfferType(), current);
    }
}

TEST_F(OffersTest, EveryStepShowsWhatItsProductGrants) {
    WaitForMenu();
    // The numbers 5 to 7 are left out because they are no steps of the ladder. The two checks
    // after the loop pin what such a number yields: the product of step 8, and "-" for a price.
    for (const int number : {1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
        SCOPED_TRACE(number);
        const auto step = static_cast<IncrementalOfferTypes>(number);
        const auto shown = Ladder().GetAppropriateIncrementalOfferReward(step);
        const auto granted = Controllers().RewardController->CalculatePurchaseReward(
            Ladder().GetProductTypeFromIncrementalOfferType(step));
        EXPECT_EQ(shown.GoldRewardAmount, granted.GoldRewardAmount);
        EXPECT_EQ(shown.InfiniteLifeRewardMinutes, granted.InfiniteLifeRewardMinutes);
        // Both reward lists need at least four entries here, since at(3) throws on a shorter one.
        EXPECT_EQ(shown.PowerUpRewardList.at(3).powerUpAmount, granted.PowerUpRewardList.at(3).powerUpAmount);
    }
    EXPECT_EQ(Ladder().GetProductTypeFromIncrementalOfferType(IncrementalOfferTypes{5}),
              ProductTypes::IncrementalOffer8);
    EXPECT_EQ(Ladder().GetIncrementalOfferTypePrice(IncrementalOfferTypes{5}), "-");
}

// The popup stays open after the declined payment, so the second tap on the same button is the
// retry. Between the two, the automatic popup is held back; after the paid step it is due again,
// as the ladder has moved on.
TEST_F(OffersTest, AFailedLadderPurchaseReleasesTheBarsAndCanBeRepeated) {
    StartSecondSession();
    const int gold = Player().GetGold();
    Do("until popup IncrementalOfferPopup\ntap #buy");
    EXPECT_TRUE(IsABarFrozen());
    Decline();
    EXPECT_FALSE(IsABarFrozen());
    EXPECT_TRUE(Shows("Please try again later!"));
    EXPECT_FALSE(Ladder().ShouldShowIncrementalOfferPopupAutomatic());

    Do("tap #buy");
    Pay();
    EXPECT_FALSE(IsABarFrozen());
    EXPECT_EQ(GoldBar().ShownAmount(), gold + 100);
    EXPECT_TRUE(Ladder().ShouldShowIncrementalOfferPopupAutomatic()) << "the next step has a day of its own";
}

// Both popups count into the same variable, so the ladder's check has to come before the starter
// offer is opened, or a failure could not be told apart. Going offline only once the buy button is
// there makes the tap itself meet the missing connection.
TEST_F(OffersTest, TheOfferPopupsGiveWayOfflineToAMessageThatRunsNoCallback) {
    StartSecondSession();
    int closes = 0;
    Ladder().OnIncrementalOfferPopupClose.Add({Unowned, [&closes] { ++closes; }});
    Starter().OnInAppOfferPopupClose.Add({Unowned, [&closes] { ++closes; }});
    Do("until popup IncrementalOfferPopup\nuntil button #buy\noffline\ntap #buy\nuntil text No Connection!");
    Do("back\nuntil no popup\nonline");
    EXPECT_EQ(closes, 0) << "the ladder";

    Starter().ShowInAppOfferPopup(InAppOfferTypes::StarterOffer);
    Do("until popup InAppOfferPopup\nuntil button #buy\noffline\ntap #buy\nuntil text No Connection!");
    Do("back\nuntil no popup");
    EXPECT_EQ(closes, 0) << "the starter offer";
}

// The bar offers the step of this visit to the menu, whatever the record has learnt since.
TEST_F(OffersTest, TheLadderBarOffersTheStepItStartedWith) {
    StartSecondSession();
    Do("until popup IncrementalOfferPopup\nback\nuntil no popup\nhome");
    // The record is changed after the bar has settled on its step. Opening from the bar must still
    // show that step's "x1" and not the "600" that would betray a new arrangement.
    Player().SetLastPurchasedIncrementalOfferType(IncrementalOffer3);
    Do("tap #incremental-offer\nuntil popup IncrementalOfferPopup");
    EXPECT_TRUE(Shows("x1"));
    EXPECT_FALSE(Shows("600"));
}

// The first session has no starter offer running. In the second, an hour passes and arranging
// again still gives the full 172800 seconds (48 hours), not 169200. Once the bundle is in the
// purchased list, arranging leaves 0 seconds.
TEST_F(OffersTest, TheStarterWindowRestartsAtEveryMenuUntilTheBundleIsBought) {
    WaitForMenu();
    EXPECT_TRUE(Starter().IsInAppOfferFinished());

    Do("restart");
    WaitForMenu();
    Do("home\nskip 3600");
    Starter().ArrangeInAppOfferType();
    EXPECT_EQ(Starter().GetRemainingTimestampToInAppOfferFinish(), 172800);
    EXPECT_FALSE(Starter().IsInAppOfferAvailable());
    EXPECT_FALSE(Starter().ShouldShowInAppOfferPopupAutomatic());

    Starter().ShowInAppOfferPopup(InAppOfferTypes::StarterOffer);
    Do("until button #buy\ntap #buy");
    Pay();
    EXPECT_THAT(Player().GetPurchasedInAppOfferTypes(), testing::ElementsAre(InAppOfferTypes::StarterOffer));
    // 200000 seconds is longer than the 172800 of the window, so the old window has run out and
    // only a restart could give a remainder above 0.
    Do("skip 200000");
    Starter().ArrangeInAppOfferType();
    EXPECT_EQ(Starter().GetRemainingTimestampToInAppOfferFinish(), 0);
}

}  // namespace
}  // namespace tandix
