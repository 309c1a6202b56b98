/*
 * Follows a purchase from the product catalogue through the store sheet, the backend's check of
 * the receipt and the grant to the player. The fixture records each reported failure and success,
 * while the store's ledger file shows which receipts are still unconfirmed and a preference key
 * marks those to be retried. Tests break the chain at a chosen point with a scripted fault, a lost
 * connection or a rewritten ledger, then let time pass or restart, and check that the goods arrive
 * once or not at all. Balances are counted from the 300 gold a player starts with.
 */
#include <algorithm>
#include <ranges>
#include <set>

#include "analytics/LogLines.h"
#include "core/audio/Sounds.h"
#include "core/log/ZundLogController.h"
#include "economy/EconomyTest.h"
#include "local/backend/StoreReceipt.h"
#include "platform/runtime/Global.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "player/network/wire/PaymentRecords.h"
#include "player/network/wire/ProductCatalogue.h"

namespace tandix {

namespace {

using enum ProductTypes;
using enum PurchaseFailureReason;

class PurchaseTest : public EconomyTest {
protected:
    // The base fixture has to be set up first, because the listeners are added to the controller
    // of the running game. They write to the fields below, so a test sees failures in the order
    // they were reported.
    void SetUp() override {
        EconomyTest::SetUp();
        Purchases().OnPurchaseItemFailed.Add(
            {Unowned, [this](PurchaseFailureReason reason) { failures.push_back(reason); }});
        Purchases().OnPurchaseItemSucceed.Add({Unowned, [this] { ++successes; }});
    }

    static std::string LedgerPath() { return Files::DataPath("store_ledger.json"); }
    // Reads the file anew on each call, so it shows what is on disk at that moment, which is also
    // what a restarted game would find.
    static json::Value Unconfirmed() { return json::Parse(Files::Read(LedgerPath()).value()).value()["unconfirmed"]; }
    // Only the prefix of the key is compared, so a marker for any receipt counts.
    static bool HasRetryMarker() {
        return std::ranges::any_of(Prefs::Keys(), [](const std::string& key) { return key.starts_with("failedIAP-"); });
    }
    // The two extra seconds at the menu give receipts left over from the last run time to be
    // checked and granted before the caller looks at the balance.
    void Restart() {
        Do("restart");
        WaitForMenu();
        Do("wait 2");
    }

    std::vector<PurchaseFailureReason> failures;
    int successes = 0;
};

TEST(ProductCatalogueTest, EveryProductHasAnIdOfItsOwn) {
    std::set<std::string> ids;
    for (const StoreProduct& product : ProductCatalogue()) ids.insert(product.ProductIdGoogle);
    // A set drops duplicates, so two products with one id make the count fall short. The number
    // has to be raised along with each product added to the catalogue.
    EXPECT_EQ(ids.size(), 137u);
    const std::pair<const char*, ProductTypes> samples[] = {
        {"tandix.specialdayoffer", FlashSaleOffer1},       {"tandix.removeadsoffer.999", RemoveAdsOffer11},
        {"tandix.skip.rv.2399", SkipItsOffer29},           {"tandix.block.forced.0099", AdBlockOffer15},
        {"tandix.fernwick.a_3499", TandixClubOffer12},     {"tandix.fernwick.099", TandixClubOffer22},
        {"tandix.incrementaloffer18", IncrementalOffer18}, {"quoddle.subscriptionyearly1", SubscriptionPackYearly1}};
    // Comparing the pointers proves that the id and the type lead to the same catalogue row, not
    // just to equal ones.
    for (const auto& [id, type] : samples) EXPECT_EQ(FindStoreProduct(id), FindStoreProduct(type)) << id;
    EXPECT_EQ(FindStoreProduct(Gold1), nullptr);
}

// The purchases run one after another on the same player, so the goods pile up. Each round
// therefore works out its expectation from the state just before the purchase and resets the
// success count.
TEST_F(PurchaseTest, EveryProductGrantsExactlyItsRewardOnce) {
    AllowError("Didn't find a matching offer");  // products that no current offer sells are reported, and give nothing
    Do("fault /battlePass/informBattlePassPurchase code 249");
    for (const StoreProduct& product : ProductCatalogue()) {
        if (product.StoreProductType == StoreProductTypes::Subscription) continue;  // one at a time: SubscriptionTest
        const PurchaseReward reward = Rewards().CalculatePurchaseReward(product.ProductType);
        ItemRewards expected(Player().GetGold(), 0, Player().GetPowerUpList(), Player().GetSkipIts());
        expected.AddRewards({reward.GoldRewardAmount, 0, reward.PowerUpRewardList, reward.SkipItsRewardAmount});
        // Life rewards are given in minutes and ad-free time in seconds, hence the factor of 60 on
        // the first alone. The clock runs on during the purchase, so both are compared with a
        // tolerance of 3 seconds.
        const int infiniteSeconds =
            Lives().CalculateTimestampToEndInfiniteLife() + reward.InfiniteLifeRewardMinutes * 60;
        const int adFreeSeconds = Player().GetAdBlockTimeRemaining() + reward.AdBlockRewardDuration;
        successes = 0;

        SCOPED_TRACE(product.ProductName);
        Purchases().BuyProduct(product.ProductType);
        Do("tap #store-pay");
        Game().WaitUntil("the purchase", [this] { return successes > 0; });
        // Exactly one success is required: a second would mean a repeated grant, and the
        // comparisons below would no longer be about a single reward.
        ASSERT_EQ(successes, 1);
        EXPECT_EQ(ItemRewards(Player().GetGold(), 0, Player().GetPowerUpList(), Player().GetSkipIts()), expected);
        EXPECT_NEAR(Lives().CalculateTimestampToEndInfiniteLife(), infiniteSeconds, 3);
        EXPECT_NEAR(Player().GetAdBlockTimeRemaining(), adFreeSeconds, 3);
    }
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(Unconfirmed().Items().empty());
}

// The five reasons come in this order: Gold1 is not in the catalogue; Gold500 is asked for while
// the sheet for Gold150 is open; the back key cancels that sheet; the next sheet is declined; the
// last attempt is made offline.
TEST_F(PurchaseTest, WhatIsRefusedOrCancelledGrantsNothing) {
    Purchases().BuyProduct(Gold1);
    Purchases().BuyProduct(Gold150);
    Purchases().BuyProduct(Gold500);
    Do("wait 0.5\nback\nwait 0.5");
    Purchases().BuyProduct(Gold150);
    Do("wait 0.5\ntap #store-decline\nwait 0.5\noffline");
    Purchases().BuyProduct(Gold150);
    EXPECT_EQ(failures, (std::vector{ProductUnavailable, ExistingPurchasePending, UserCancelled, PaymentDeclined,
                                     PurchasingUnavailable}));
    EXPECT_EQ(Player().GetGold(), 300);
}

// A receipt that has failed before keeps the head of the queue, and each of its failures is reported.
TEST_F(PurchaseTest, AFailingReceiptKeepsItsPlaceAndEveryFailureIsReported) {
    Do("fault /payment/verifyPayment 500");
    Buy(Gold150);
    Buy(Gold500);
    Do("wait 3\nrequests\nwait 5");
    std::vector<std::string> sent;
    for (const json::Value& request : Requests("/payment")) {
        sent.push_back(json::Read<PurchaseRequestDTO>(request["body"].AsText())->productId);
    }
    ASSERT_GE(sent.size(), 3u);
    // Gold500 was bought as well, yet each request seen carries the first product's id, so the
    // second receipt waits behind the failing one.
    EXPECT_TRUE(std::ranges::all_of(sent, [](const std::string& id) { return id == "tandix.gold150"; }));
    EXPECT_GE(failures.size(), sent.size());
    EXPECT_TRUE(std::ranges::all_of(failures, [](PurchaseFailureReason reason) { return reason == SignatureInvalid; }));

    Do("fault /payment/verifyPayment off\nwait 4");
    // With the fault gone, both receipts go through in the same four seconds: 300 + 150 + 500 =
    // 950.
    EXPECT_EQ(Player().GetGold(), 950);
    EXPECT_FALSE(HasRetryMarker());
    const json::Value sounds = Do("sounds")["sounds"];
    for (size_t i = 0; i < sounds.Size(); ++i)
        EXPECT_NE(sounds.At(i)["clip"], Sounds::Purchase) << "a payment is silent";
}

// The log of an accepted receipt carries the backend's code as its number, so that 0 and 113 read apart.
TEST_F(PurchaseTest, AnAcceptedReceiptIsLoggedWithItsCode) {
    // Logging is switched on before the purchases because the test finds its evidence in the log
    // lines alone.
    ZundLogController::SetLoggingEnabled(true);
    const LogLines log;
    Buy(Gold150);
    Do("fault /payment/verifyPayment code 113");
    Buy(Gold500);
    for (const char* line : {"Verification Success! Code: 0 - Waiting Time: 0.25",
                             "Verification Success! Code: 113 - Waiting Time: 0.25"}) {
        EXPECT_TRUE(std::ranges::any_of(log.lines, [line](const std::string& at) {
            return at.find(line) != std::string::npos;
        })) << line;
    }
}

// Seven days are 604800 seconds. After 604700 and a short wait the receipt is still being retried;
// 100 more seconds pass the limit, and then both the retry marker and the ledger entry are gone,
// without any gold.
TEST_F(PurchaseTest, AReceiptIsGivenUpAfterSevenDays) {
    Do("fault /payment/verifyPayment code -2");
    Buy(Gold150);
    Do("skip 604700\nwait 2");
    EXPECT_TRUE(HasRetryMarker());
    Do("skip 100\nwait 2");
    EXPECT_FALSE(HasRetryMarker());
    EXPECT_TRUE(Unconfirmed().Items().empty());
    EXPECT_EQ(Player().GetGold(), 300);
}

TEST_F(PurchaseTest, AForgedReceiptIsRefusedAndARepeatedOnePaysOnce) {
    AllowError("Duplicate purchase timestamp");
    // A dropped answer leaves the receipt unconfirmed in the ledger, where the test can pick up
    // one with a genuine signature.
    Do("fault /payment/verifyPayment drop");
    Buy(Gold150);
    const auto genuine = json::FromValue<backend::StoreReceipt>(Unconfirmed().At(0)).value();
    const backend::StoreReceipt forged{"other-order", "tandix.gold8000", genuine.signature};
    // The genuine receipt stands in the ledger twice, and the forged one puts its signature on
    // another order and product. Only one payout of 150 may follow, so 300 becomes 450, and the
    // later purchase shows that the queue is not stuck.
    const json::Value receipts = json::ToValue(std::vector{genuine, genuine, forged});
    Files::Replace(LedgerPath(), json::Write(json::Value::Object({{"unconfirmed", receipts}})));
    Restart();
    EXPECT_EQ(Player().GetGold(), 450);
    EXPECT_TRUE(Unconfirmed().Items().empty());
    Buy(Gold500);
    EXPECT_EQ(Player().GetGold(), 950);
}

TEST_F(PurchaseTest, AReceiptIsPaidOutOnceWhereverTheLastRunEnded) {
    // Spent at the backend, whose answer never came.
    Do("fault /payment/verifyPayment drop");
    Buy(Gold150);
    // Copied while the receipt is still unconfirmed. Writing it back later recreates a run that
    // ended after the grant but before the store was told.
    const std::string ledger = Files::Read(LedgerPath()).value();
    // Code 113 on the retry still pays, since the player has had nothing for this receipt so far.
    Do("fault /payment/verifyPayment code 113\nwait 3");
    EXPECT_EQ(Player().GetGold(), 450);

    // Granted, but never confirmed with the store.
    Files::Replace(LedgerPath(), ledger);
    // This time the 150 gold has been granted already, so the restart may only confirm the
    // receipt: the balance stays at 450 and the ledger is emptied.
    Restart();
    EXPECT_EQ(Player().GetGold(), 450);
    EXPECT_TRUE(Unconfirmed().Items().empty());
}

TEST_F(PurchaseTest, ALastingProductWhoseAnswerWasLostIsChargedOnceAndPaysItsBonusOnce) {
    Do("fault /payment/verifyPayment drop");
    Buy(RemoveAdsOffer3);
    // The first receipt is still open, so buying again is refused as pending and no second charge
    // is made.
    Purchases().BuyProduct(RemoveAdsOffer3);
    Do("wait 0.1");
    EXPECT_EQ(failures.front(), SignatureInvalid);
    EXPECT_EQ(std::ranges::count(failures, ExistingPurchasePending), 1);

    // The backend spends the receipt, and its answer goes elsewhere.
    Game().WaitUntil("a retry", [] { return Purchases().GetCurrentProduct() != nullptr; });
    // Taken as a copy, because the current product becomes null as soon as this retry fails, and
    // its id and receipt are needed after that.
    const PurchasableProduct paid = *Purchases().GetCurrentProduct();
    // The fault may be lifted only between two retries; otherwise the controller's own request
    // could get the answer that is meant to be lost.
    Game().WaitUntil("its failure", [] { return !Purchases().GetCurrentProduct(); });
    Do("fault /payment/verifyPayment off");
    std::vector<PurchaseResponseDTO> lost;
    // Sent past the purchase controller, so the backend spends the receipt while the player gets
    // nothing. After the restart the controller has to settle it itself, which brings the ad
    // removal and its 200 gold: 300 becomes 500.
    Network().VerifyPaymentRequest(RemoveAdsOffer3, paid.id, "USD", 1.99f, paid.receipt, Into(lost));
    Game().WaitUntil("the answer", [&] { return !lost.empty(); });
    ASSERT_TRUE(lost.front().IsOk());
    ASSERT_EQ(Player().GetGold(), 300);
    Restart();
    EXPECT_TRUE(Player().IsAdsRemoved());
    EXPECT_EQ(Player().GetGold(), 500);

    Do("fault /payment/verifyPayment drop");
    // The restore first meets a dropped answer and then a working backend. One more request
    // settles it, and the bonus is not paid again.
    Purchases().RestorePurchases({});
    Do("wait 1\nfault /payment/verifyPayment off\nrequests\nwait 2");
    EXPECT_EQ(Requests("/payment").size(), 1u);
    EXPECT_EQ(Player().GetGold(), 500);
}

TEST_F(PurchaseTest, RestoringBringsBackOnlyWhatLasts) {
    Buy(RemoveAdsOffer3);
    // Clearing the flag by hand stands for a device that has lost the purchase. Restoring sets it
    // again but leaves out the 200 gold that was paid when the product was bought.
    Player().SetAdsRemoved(false);
    Purchases().RestorePurchases({});
    Do("wait 2");
    EXPECT_TRUE(Player().IsAdsRemoved());
    EXPECT_EQ(Player().GetGold(), 500);
    EXPECT_TRUE(failures.empty());
}

// A plan lasts for its days: restored while it runs, as on a new device, and not once it has run out.
TEST_F(PurchaseTest, RestoringBringsBackAPlanOnlyWhileItRuns) {
    Buy(SubscriptionPackWeekly1);
    const int end = Player().GetSubscriptionEndTimestamp();
    Player().SetSubscriptionType(SubscriptionTypes::None);
    Player().SetSubscriptionEndTimestamp(0);
    Purchases().RestorePurchases({});
    Do("wait 2");
    EXPECT_EQ(Player().GetSubscriptionType(), SubscriptionTypes::SubscriptionWeeklyCheap);
    // The restored plan ends when the bought one did, so restoring does not lengthen it.
    EXPECT_EQ(Player().GetSubscriptionEndTimestamp(), end);

    // 604800 seconds are the seven days of the weekly plan, so the restore that follows finds it
    // run out and brings nothing back, without reporting a failure.
    Do("skip 604800");
    Player().SetSubscriptionType(SubscriptionTypes::None);
    Purchases().RestorePurchases({});
    Do("wait 2");
    EXPECT_EQ(Player().GetSubscriptionType(), SubscriptionTypes::None);
    EXPECT_TRUE(failures.empty());
}

}  // namespace

}  // namespace tandix
