/*
 * Checks how the piggy bank fills, when its popup is due, and how a purchase or a token empties
 * it. Most tests write the collected gold straight into the player record, let the controller or a
 * popup act on it, and then read the record and the gold bar back. The limits that the cases turn
 * on are 300 gold, from which the bank can be bought, and 600, where it is full without an
 * upgrade.
 */
#include "economy/piggy_bank/PiggyBankCollectPopup.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "support/OfferTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

class PiggyBankTest : public OfferTest {
protected:
    static PiggyBankController& Bank() { return *Controllers().PiggyBankController; }

    void Start() {
        WaitForMenu();
        Do("give level 5");
    }

    // Sets the amount before opening, so that the popup is built for it, and returns only when the
    // buy button can be tapped.
    void OpenWith(int gold) {
        Player().SetPiggyBankCollectedGoldCount(gold);
        Bank().ShowPiggyBankPopup();
        Do("until button #buy\nwait 1");
    }
};

// Each increase adds 50 and stops at 600, so 580 becomes 600. The popup is due on the step that
// reaches 300 or 600, not on 350 nor on a bank that was full already, and level 4 collects
// nothing. Clearing the flag in each row keeps one due case from leaking into the next.
TEST_F(PiggyBankTest, ThePopupIsDueAtTheMinimumAndWhenFull) {
    const struct {
        int level, before, after;
        bool isDue;
    } cases[] = {{4, 0, 0, false},     {5, 0, 50, false},   {5, 250, 300, true},
                 {5, 300, 350, false}, {5, 580, 600, true}, {5, 600, 600, false}};
    WaitForMenu();
    for (const auto& [level, before, after, isDue] : cases) {
        SCOPED_TRACE(before);
        Player().SetUserLevel(level);
        Player().SetPiggyBankCollectedGoldCount(before);
        Player().SetIsAutomaticPiggyBankShowAvailable(false);
        Bank().IncreasePiggyBankCollectedGoldCount();
        EXPECT_EQ(Player().GetPiggyBankCollectedGoldCount(), after);
        EXPECT_EQ(Bank().ShouldShowPiggyBankPopupAutomatic(), isDue);
    }
}

// A second purchase leaves the tier at UpgradeTier1. With it, 700 is not yet full; once the
// experiment's status is 0, the next increase cuts the same 700 down to 600.
TEST_F(PiggyBankTest, TheUpgradeHoldsOnlyWhileItsExperimentRuns) {
    Configure("piggy_bank_upgrade_ab", 1);
    Start();
    for (const int gold : {300, 400}) {
        OpenWith(gold);
        Do("tap #buy");
        Pay();
        EXPECT_EQ(Player().GetPiggyBankUpgradeTier(), PiggyBankUpgradeTiers::UpgradeTier1);
    }
    Player().SetPiggyBankCollectedGoldCount(700);
    EXPECT_FALSE(Bank().IsPiggyBankFull());

    Player().SetPiggyBankUpgradeABStatus(0);
    Bank().IncreasePiggyBankCollectedGoldCount();
    EXPECT_EQ(Player().GetPiggyBankCollectedGoldCount(), 600);
}

TEST_F(PiggyBankTest, TheCollectPopupFillsOnceAndClosesByItself) {
    Start();
    // From 580 the popup needs a second longer than from 600, as it fills up first. The back key
    // does not close it early: it still shows "Full" after the wait and is gone one second later.
    for (const int seconds : {3, 2}) {  // filling up, then full
        Player().SetPiggyBankCollectedGoldCount(seconds == 3 ? 580 : 600);
        Popups().ShowPiggyBankCollectPopup({});
        Do("back\nwait " + std::to_string(seconds));
        EXPECT_TRUE(Shows("Full"));
        Do("wait 1");
        EXPECT_TRUE(State("/popup").IsNull());
        EXPECT_EQ(Player().GetPiggyBankCollectedGoldCount(), 600);
    }
}

TEST_F(PiggyBankTest, ATokenBreaksItOnceAndNeedsNoPopupForThat) {
    UseSettings(R"({"localPiggyBankTokens": 1})");
    Start();
    const int gold = Player().GetGold();
    OpenWith(450);
    EXPECT_TRUE(Shows("Piggy Bank Token : 1"));

    // A failed claim turns the popup from the token to the price and pays nothing. The token is
    // not lost by it, for the direct claim below, made without the popup's button, pays the 450.
    Do("fault /app/claimPiggyBankToken 500\ntap Collect\nwait 1\nfault /app/claimPiggyBankToken off");
    EXPECT_TRUE(Shows("$2.99"));
    EXPECT_EQ(Player().GetGold(), gold);

    Bank().ClaimPiggyBankToken({});
    Do("wait 3");
    EXPECT_EQ(GoldBar().ShownAmount(), gold + 450);
    EXPECT_EQ(Player().GetPiggyBankCollectedGoldCount(), 0);
    Do("tap #buy");
    EXPECT_TRUE(Shows("At least 300 gold needed!")) << "an emptied bank is not for sale";

    Do("tap #close\nuntil no popup");
    // The same amount as at first, so only the spent token can explain why "Collect" is missing.
    OpenWith(450);
    EXPECT_FALSE(Shows("Collect"));
}

}  // namespace
}  // namespace tandix
