/*
 * Opens the popups that sell something and checks what they show, how they fail and when they hand
 * control back to their opener. The fixture is the plain economy one. A popup comes up by a
 * controller call, by a queued record with its arguments or by the "open" command, and scripted
 * taps do the rest.
 */
#include "ads/interstitial/InterstitialConfigDTO.h"
#include "core/config/ConfigController.h"
#include "economy/EconomyTest.h"
#include "economy/offers/RemoveAdsPopup.h"
#include "economy/purchase/GenericIapPopup.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

namespace {

using SellingPopupsTest = EconomyTest;

// The close button is not there after half a second and can be tapped only later. The failed
// purchase has to leave the buy button out of its buying state, or the popup would stay blocked.
TEST_F(SellingPopupsTest, AnOfferThatIsNotInTheCatalogueFailsAndKeepsItsButton) {
    Popups().ShowGenericIapPopup({.OfferId = "tandix.nothing"});
    Do("wait 0.5");
    EXPECT_FALSE(Try("tap #close"));
    Do("tap #buy\nuntil text Please try again later!");
    EXPECT_FALSE(Popups().GetCurrentActivePopup()->GetNode().FindInChildren<BuyButton>()->IsBuying());
    Do("wait 2\ntap #close\nuntil no popup");
}

TEST_F(SellingPopupsTest, RemoveAdsShowsTheGoldThatItGrants) {
    // A reference to the live configuration, changed before the popup opens. The popup shows the
    // product's own 200 gold and not the 750, and the purchase pays the same: 300 + 200 = 500.
    InterstitialConfigDTO& config = *Controllers().ConfigController->InterstitialConfig;
    config.removeAdsOfferOverrideProductString = "tandix.removeadsoffer";
    config.removeAdsOfferOverrideGoldAmount = 750;  // which this product ignores
    Do("open RemoveAdsPopup");
    EXPECT_TRUE(Shows("200"));
    EXPECT_TRUE(Shows("$2.99"));
    Do("tap #buy");
    Pay();
    Do("until no popup");
    EXPECT_EQ(Player().GetGold(), 500);
    EXPECT_TRUE(Player().IsAdsRemoved());
}

TEST_F(SellingPopupsTest, WithoutAConnectionTheOpenerGoesOnAfterTheMessage) {
    int returns = 0;
    RemoveAdsPopupArgs args;
    args.OnPopupClose = Counting(returns);
    Popups().AddPopupToQueue(MakePopupRecord(args, MakePopupTemplate<RemoveAdsPopup>()));
    Do("offline\nwait 0.5\ntap #buy\nuntil text No Connection!\nwait 1");
    // The close callback must wait while the message is still up; it runs once, after the message
    // is dismissed.
    EXPECT_EQ(returns, 0);
    Do("back\nuntil no popup");
    EXPECT_EQ(returns, 1);
}

// The first popup sees no purchase and ends in FAIL by itself. The second is opened before the
// purchase, so that it is there to receive the outcome.
TEST_F(SellingPopupsTest, TheValidatingPopupReportsTheOutcomeOrGivesUp) {
    Do("open PurchaseValidatingPopup\nuntil text FAIL\nopen PurchaseValidatingPopup");
    Buy(ProductTypes::Gold150);
    Do("until text SUCCESS");
}

}  // namespace

}  // namespace tandix
