#include <fmt/core.h>

#include "core/time/TimeController.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/subscription/SubscriptionController.h"
#include "economy/subscription/TandixClubSalePopup.h"
#include "player/sync/SyncController.h"
#include "support/OfferTest.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {
namespace {

class SubscriptionTest : public OfferTest {
protected:
    static SubscriptionController& Membership() { return *Controllers().SubscriptionController; }

    void Subscribe() {
        WaitForMenu();
        Membership().StartSubscription(ProductTypes::SubscriptionPackMonthly1);
        Controllers().SyncController->TriggerSyncFlag(SyncFlagEnum::Default);
    }

    /// Answers the gold that it brought.
    int ClaimDailyReward() {
        const int gold = Player().GetGold();
        Membership().ShowSubscriptionRewardPopup({}, {});
        Do("until button #claim\ntap #claim\nwait 2");
        return Player().GetGold() - gold;
    }

    void ShowClubSale(const TandixClubProduct& product) {
        Popups().AddPopupToQueue(
            MakePopupRecord(TandixClubSalePopupArgs{.Product = product}, MakePopupTemplate<TandixClubSalePopup>()));
        Do("wait 1");
    }
};

TEST_F(SubscriptionTest, TheBackendAllowsOneRewardADay) {
    Subscribe();
    EXPECT_EQ(ClaimDailyReward(), 200);
    Controllers().SyncController->SyncNow();
    Do("wait 1");
    EXPECT_FALSE(Membership().CheckShowSubscriptionRewardPopupRequirements());

    Player().SetSubscriptionRewardsClaimTimestamp(0);
    EXPECT_EQ(ClaimDailyReward(), 0);
    EXPECT_FALSE(Membership().CheckShowSubscriptionRewardPopupRequirements());

    Do("skip 86400\nwait 11");
    EXPECT_EQ(ClaimDailyReward(), 200);

    Do("skip 86400\noffline");
    EXPECT_EQ(ClaimDailyReward(), 0);
    EXPECT_TRUE(Shows("No Internet!"));
}

// The reward is paid before its claim leaves; a claim that never reaches the backend leaves the day open, and the day
// must not pay twice: the claim is owed, not the reward.
TEST_F(SubscriptionTest, ALostClaimPaysTheDayOnce) {
    Subscribe();
    Do("fault /app/claimSubscriptionRewards drop");
    EXPECT_EQ(ClaimDailyReward(), 200);
    Do("until no popup\nfault /app/claimSubscriptionRewards off");
    EXPECT_TRUE(Membership().CheckShowSubscriptionRewardPopupRequirements());
    EXPECT_EQ(ClaimDailyReward(), 0);
    EXPECT_FALSE(Membership().CheckShowSubscriptionRewardPopupRequirements());

    // Taken up at the next menu instead, the owed claim settles the day without a popup.
    Do("skip 86400\nwait 11\nfault /app/claimSubscriptionRewards drop");
    const int gold = Player().GetGold();
    EXPECT_EQ(ClaimDailyReward(), 200);
    Do("until no popup\nfault /app/claimSubscriptionRewards off\nplay\nhome\nwait 2");
    EXPECT_FALSE(Membership().CheckShowSubscriptionRewardPopupRequirements());
    EXPECT_EQ(Player().GetGold(), gold + 200);
}

TEST_F(SubscriptionTest, OneThatTheStoreDoesNotKnowEndsAtTheNextStart) {
    Subscribe();
    EXPECT_EQ(Player().GetSubscriptionType(), SubscriptionTypes::SubscriptionMonthlyCheap);
    Do("restart");
    WaitForMenu();
    EXPECT_FALSE(Membership().CheckSubscriptionActiveFromType());
}

// A plan is bought through the menu's button and the store, lasts through the starts for as long as the store reports
// it, and once it has run out the button offers the membership again, which can then be bought anew.
TEST_F(SubscriptionTest, APlanBoughtInTheStoreRunsItsDaysAndThenEnds) {
    constexpr int Day = 86400;
    WaitForMenu();
    Do("home\ntap #subscription\nuntil button #monthly");
    for (const char* price : {"then $3.99 per week", "$9.99", "$49.99"}) EXPECT_TRUE(Shows(price)) << price;
    Do("tap #monthly");
    Pay();
    EXPECT_EQ(Player().GetSubscriptionType(), SubscriptionTypes::SubscriptionMonthlyCheap);
    EXPECT_TRUE(Player().IsAdsRemovedSubscription());
    const int end = Player().GetSubscriptionEndTimestamp();
    EXPECT_NEAR(end, Controllers().TimeController->GetServerUTCTimestamp() + 30 * Day, 60);

    // The same plan is not sold again while it runs.
    Do("home");
    Membership().ShowSubscriptionAdvancedOfferPopup();
    Do("until button #monthly\ntap #monthly\nwait 0.5");
    EXPECT_TRUE(Shows("Product unavailable, try again later."));

    Do(fmt::format("home\nskip {}\nrestart", 29 * Day));
    WaitForMenu();
    EXPECT_EQ(Player().GetSubscriptionType(), SubscriptionTypes::SubscriptionMonthlyCheap);
    EXPECT_EQ(Player().GetSubscriptionEndTimestamp(), end);

    Do(fmt::format("home\nskip {}\nrestart", 2 * Day));
    WaitForMenu();
    EXPECT_FALSE(Membership().CheckSubscriptionActiveFromType());
    EXPECT_FALSE(Player().IsAdsRemovedSubscription());
    Do("home\ntap #subscription\nuntil button #weekly\ntap #weekly");
    Pay();
    EXPECT_EQ(Player().GetSubscriptionType(), SubscriptionTypes::SubscriptionWeeklyCheap);
}

TEST_F(SubscriptionTest, TheClubSaleShowsItsProductAndSurvivesARefusal) {
    WaitForMenu();
    ShowClubSale({.productType = "tandixcluboffer1"});
    EXPECT_TRUE(State("/popup").IsNull());

    ShowClubSale({.productType = "TandixClubOffer5",
                  .sku = "tandix.fernwick.9999",
                  .infiniteLifeRewardMinutes = 90,
                  .powerUpRewardList = {{PowerUpTypes::Hint, 3}, {PowerUpTypes::FreezeTime, 1}}});
    for (const char* text : {"90m", "x3", "x1", "$99.99"}) EXPECT_TRUE(Shows(text)) << text;

    const std::string token = std::exchange(Player().Token, "");
    Do("tap #buy");
    EXPECT_TRUE(Shows("Please try again later!"));
    Player().Token = token;
    Do("tap #buy");
    Pay();
    EXPECT_TRUE(State("/popup").IsNull());
}

class ClubOfferTest : public OfferTest {
protected:
    ClubOfferTest() {
        Configure("tandix_club_config", *json::Parse(R"({"products": [
            {"productType": "TandixClubOffer5", "sku": "tandix.fernwick.9999", "goldRewardAmount": 2500}]})"));
    }
};

// What a club offer holds comes with the remote configuration, which a new start has to fetch again.
TEST_F(ClubOfferTest, AReceiptVerifiedAtTheNextStartPaysWhatTheOfferHolds) {
    WaitForMenu();
    const int gold = Player().GetGold();
    Do("fault /payment/verifyPayment drop");
    Controllers().PurchaseController->BuyProduct(ProductTypes::TandixClubOffer5);
    Pay();
    ASSERT_EQ(Player().GetGold(), gold);

    Do("fault /payment/verifyPayment off\nrestart");
    WaitForMenu();
    Do("wait 3");
    EXPECT_EQ(Player().GetGold(), gold + 2500);
}

}  // namespace
}  // namespace tandix
