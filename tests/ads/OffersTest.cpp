/*
 * Checks how ad-free time and skip-its are bought, earned by video and used up, through their
 * panels and popups. The OfferPanels tests run once for each kind of goods: Open writes a
 * configuration before the menu comes up and then opens the panel, Tap presses one of its buttons,
 * and HundredsOwned reads the balance that results. The other tests act on the ad-block controller
 * or the skip-its popups directly.
 */
#include "AdsTest.h"
#include "ads/ad_block/AdBlockController.h"
#include "ads/skip_its/SkipItsController.h"
#include "ads/skip_its/SkipItsPopup.h"
#include "economy/purchase/PurchaseController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// The name doubles as the prefix of the button ids: "ad-block" and "limited" make
// #ad-block-limited. The balance is a function because the parameters are created before any game
// runs, so it can only be read later.
struct Goods {
    std::string name;
    const char* configKey;
    const char* screen;
    const char* productId;
    int (*balance)();
};

void PrintTo(const Goods& goods, std::ostream* out) {
    *out << goods.name;
}

/// Ad-free time and skip-its are sold alike. Here the limited offer grants 500 of either, and the one pack 9000.
class OfferPanels : public AdsTest, public testing::WithParamInterface<Goods> {
protected:
    // A limit of 0 means no limit, and a coin cost of 0 turns the offer into one paid for by
    // watching a video.
    void Open(int coinCost, int limit, const char* productId = GetParam().productId) {
        using json::Value;
        // Fills in the amounts for both kinds of goods, so one configuration serves either panel.
        const Value pack =
            Value::Object({{"adBlockDuration", 9000}, {"skipItsAmount", 9000}, {"productId", productId}});
        Value config = Json(
            R"({"enabled":true,"limitedOfferAdBlockDuration":500,"limitedOfferSkipItsAmount":500,"limitedOfferCooldown":3600})");
        config.Set("limitedOfferCoinCost", coinCost)
            .Set("limitedOfferPurchaseLimit", limit)
            .Set("offerConfigs", Value::Array({pack}));
        Configure(GetParam().configKey, config);
        WaitForMenu();
        Do(std::string("open ") + GetParam().screen);
        Player().SetSkipItsTutorialSeen(true);
    }

    bool Tap(const std::string& button) { return Try("tap #" + GetParam().name + "-" + button); }
    /// Ad-free time starts running down at once.
    static int HundredsOwned() { return (GetParam().balance() + 50) / 100; }
};

TEST_P(OfferPanels, TheLimitedOfferSellsOutAndComesBack) {
    Open(50, 2);
    Do("give gold 120");
    EXPECT_TRUE(Tap("limited"));
    EXPECT_TRUE(Shows("Limited 1"));
    // Stays short of the 3600 second cooldown, so the first purchase still counts and the next one
    // uses up the limit of two.
    Do("skip 3000");
    EXPECT_TRUE(Tap("limited"));
    EXPECT_TRUE(Shows("Sold Out"));
    EXPECT_FALSE(Tap("limited"));

    // 3000 + 600 reach the cooldown of the first purchase. The second is only 600 seconds old, yet
    // both places come back together.
    Do("skip 600\nuntil text Limited 2");  // counted from the first one taken
    EXPECT_TRUE(Tap("limited"));
    // The third tap reaches the button but buys nothing: 120 - 2 * 50 leaves 20, less than the
    // price of 50.
    EXPECT_EQ(Player().GetGold(), 20) << "too little for a third";
    EXPECT_EQ(HundredsOwned(), 10);
}

TEST_P(OfferPanels, WithoutALimitItNeverSellsOut) {
    Open(50, 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tap("limited"));
    EXPECT_FALSE(Shows("Sold Out"));
    EXPECT_EQ(HundredsOwned(), 15);
}

TEST_P(OfferPanels, TheVideoFormKeepsToItsLimit) {
    Open(0, 2);
    for (int i = 0; i < 2; ++i) {
        // Fatal, because there would be no video for WatchAd to watch if the tap found no button.
        ASSERT_TRUE(Tap("video"));
        WatchAd();
        Do("wait 1");
    }
    EXPECT_FALSE(Tap("video"));
    EXPECT_EQ(HundredsOwned(), 10);
}

TEST_P(OfferPanels, OnlyConfiguredPacksShowAndAPurchaseGrantsItsAmount) {
    Open(50, 1);
    // One pack is configured and the numbering starts at 1, so there is no second button to tap.
    EXPECT_FALSE(Tap("2"));
    EXPECT_TRUE(Tap("1"));
    Do("wait 1\ntap #store-pay\nwait 3");
    EXPECT_EQ(HundredsOwned(), 90);
}

TEST_P(OfferPanels, AProductOfAnotherFamilyIsNotSold) {
    AllowError("Couldn't find offer with product id: tandix.removeads");
    Open(50, 1, "tandix.removeads");
    std::vector<PurchaseFailureReason> failures;
    Controllers().PurchaseController->OnPurchaseItemFailed.Add(
        {Unowned, [&](PurchaseFailureReason reason) { failures.push_back(reason); }});
    EXPECT_TRUE(Tap("1"));
    Do("wait 1");
    // Comparing the whole list also rules out a second report of the same failure.
    EXPECT_EQ(failures, std::vector{PurchaseFailureReason::ProductUnavailable});
    EXPECT_FALSE(Try("tap #store-pay"));
}

// Taking an offer plays no sound of its own: the new balance is what answers.
TEST_P(OfferPanels, ItsButtonsTakeTheOfferSilently) {
    Open(50, 0);
    // This reading sets aside the sounds made so far, so the later one holds only what the two
    // taps cause.
    Do("give gold 100\nwait 1\nsounds");
    EXPECT_TRUE(Tap("limited"));
    EXPECT_TRUE(Tap("1"));
    Do("wait 1");
    EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array());
    // Just the 500 of the limited offer: tapping the pack without paying for it grants nothing.
    EXPECT_EQ(HundredsOwned(), 5);
}

INSTANTIATE_TEST_SUITE_P(Ads, OfferPanels,
                         testing::Values(Goods{"ad-block", "ad_block_config", "AdBlockPanel",
                                               "tandix.block.forced.0099",
                                               [] { return Controllers().AdBlockController->AdBlockTimeRemaining(); }},
                                         Goods{"skip-its", "skip_its_config", "SkipItsPanel", "tandix.skip.rv.2399",
                                               [] { return Controllers().SkipItsController->GetSkipIts(); }}));

using AdFreeTime = AdsTest;

TEST_F(AdFreeTime, RunsDownOnlyOnceSetUpAndWhileSwitchedOn) {
    WaitForMenu();
    AdBlockController& bank = *Controllers().AdBlockController;
    Player().AddAdBlockTime(5);
    Do("wait 2");
    // Being switched on is not enough: before SetupAdBlocking two seconds pass and the full 5
    // remain.
    EXPECT_TRUE(bank.IsAdBlockingEnabled());
    EXPECT_EQ(bank.AdBlockTimeRemaining(), 5);

    bank.SetupAdBlocking();
    // The repeated call must not start a second countdown. Two of them would take 4 instead of 2
    // off the balance in the next wait and leave 1, not 3.
    bank.SetupAdBlocking();
    Popups().ShowUseAdBlockPopup();
    // Two whole seconds run off before the tap switches blocking off; the three seconds after it
    // cost nothing.
    Do("wait 2.2\ntap #block-ads\nwait 3");
    EXPECT_FALSE(bank.IsAdBlockingEnabled());
    EXPECT_EQ(bank.AdBlockTimeRemaining(), 3);

    // Switched on again for longer than the 3 seconds left, the balance stops at 0 and does not go
    // below.
    Do("tap #block-ads\nwait 5");
    EXPECT_EQ(bank.AdBlockTimeRemaining(), 0);
    EXPECT_FALSE(Player().GetAdBlockStatus());
    EXPECT_TRUE(Try("tap #block-ads-empty"));
}

using SkipIts = AdsTest;

TEST_F(SkipIts, TheChoicePopupSpendsOneAndGivesNothingForNone) {
    WaitForMenu();
    Player().SetSkipItsTutorialSeen(true);
    Player().SetSkipIts(1);
    const int delta = Player().GetSkipItsDelta();
    int rewards = 0;
    // One skip-it for two rounds: the first uses it up, and the second tap must neither reward nor
    // charge.
    for (int i = 0; i < 2; ++i) {
        Popups().ShowSkipItsPopup({.OnSkipItUsed = {Unowned, [&] { ++rewards; }}});
        Do("wait 0.5\ntap #skip-it\nwait 0.5");
    }
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Player().GetSkipItsDelta(), delta - 1);
}

TEST_F(SkipIts, TheChoiceAndTutorialPopupsAreSilent) {
    WaitForMenu();
    Player().SetSkipIts(3);
    Player().SetSkipItsTutorialSeen(true);
    int videos = 0;
    // Both popups with a video button count into the same variable, so a total of one shows that
    // closing the second did not ask for a video.
    Popups().ShowSkipItsPopup({.OnWatchAdButtonClicked = {Unowned, [&] { ++videos; }}});
    Do("wait 0.5\nsounds");
    Do("tap #watch-ad\nwait 0.5");
    Popups().ShowSkipItsPopup({.OnWatchAdButtonClicked = {Unowned, [&] { ++videos; }}});
    Do("wait 0.5\ntap #close\nwait 0.5");
    Popups().ShowSkipItsTutorialPopup();
    Do("wait 0.5\ntap #check-it-out\nwait 1");
    EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array());
    EXPECT_EQ(videos, 1) << "closing chooses neither";
    // Neither watching, closing nor the tutorial may spend a skip-it.
    EXPECT_EQ(Player().GetSkipIts(), 3);
}

}  // namespace
}  // namespace tandix
