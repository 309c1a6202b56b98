/*
 * Opens links of the claim, rv and shop kinds and follows the offer id from the query to the
 * request, the popup and the player's balance. Ids that are not settled yet are kept in Prefs,
 * which is how they outlast a restart, so many tests look at the stored text as well as at the
 * gold. Most steps are script commands given to Do, among them faults that delay or fail the
 * backend's answer.
 */
#include "economy/links/ProcessDeepLinkController.h"
#include "platform/net/Url.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Prefs.h"
#include "support/OfferTest.h"

namespace tandix {
namespace {

class DeepLinkTest : public OfferTest {
protected:
    // Holds the unsettled claim ids joined by commas, such as "quiet,unknown,welcome", and is
    // empty once all are settled.
    static std::string Pending() { return Prefs::GetString("NotificationRewards"); }
    // Takes a single reward popup, so a test that expects two of them calls it twice.
    void Collect() { Do("until popup GenericRewardPopup\nuntil button #claim\ntap #claim\nwait 1"); }
};

TEST(DeepLinkQuery, IsReadAsItIsWritten) {
    // Keys are case-sensitive and values are not decoded, so %20 stays as it is. An empty id means
    // that the query can be read but has no offerId. No value at all means that it cannot be used:
    // it is empty, offerId lacks its value, or a key comes twice, even one that is not offerId.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"offerId=a&x=1=2", "a"},  {"flag&offerId=a%20b", "a%20b"},       {"offerid=a", ""},       {"", std::nullopt},
        {"offerId", std::nullopt}, {"offerId=a&offerId=b", std::nullopt}, {"x&x=1", std::nullopt},
    };
    for (const auto& [query, id] : cases) EXPECT_EQ(ProcessDeepLinkController::ReadOfferId(query), id) << query;
}

TEST_F(DeepLinkTest, MalformedLinksAskForNothing) {
    WaitForMenu();
    // In turn: no query, an id without a value, a doubled key, a foreign scheme, and text that is
    // no link at all.
    for (const char* link : {"tandix://claim", "tandix://claim?offerId", "tandix://rv?offerId=bonus&offerId=bonus",
                             "https://claim?offerId=welcome", "%%%"}) {
        Do(std::string("link ") + link);
    }
    Do("wait 3");
    EXPECT_THAT(json::Write(Do("requests")), testing::Not(testing::HasSubstr("offerId")));
    EXPECT_TRUE(State("/popup").IsNull());
    EXPECT_EQ(Pending(), "");
}

TEST_F(DeepLinkTest, AnIdWithACommaIsAskedForButNotStored) {
    WaitForMenu();
    Do("link tandix://claim?offerId=welcome,quiet\nlink tandix://rv?offerId=bonus,quiet\nwait 3");
    // The comma separates the ids in the stored text, so this one would come back after a restart
    // as the two offers welcome and quiet.
    EXPECT_EQ(Pending(), "");
    EXPECT_EQ(Prefs::GetString("VideoAdRewards"), "");
    std::map<std::string, std::string> asked;
    for (const json::Value& request : Requests("/app/get")) {
        // The body is JSON held as text inside the request's own JSON, so it is parsed a second
        // time. A path that was never asked for reads as an empty id below and fails.
        asked[request["path"].AsText()] = json::Parse(request["body"].AsText())->operator[]("offerId").AsText();
    }
    EXPECT_EQ(asked["/app/getNotificationReward"], "welcome,quiet");
    EXPECT_EQ(asked["/app/getVideoAdReward"], "bonus,quiet");
}

TEST_F(DeepLinkTest, ASecondControllerGoesAndTheFirstStays) {
    WaitForMenu();
    ProcessDeepLinkController* first = ProcessDeepLinkController::Instance();
    Scenes::Root().Spawn<ProcessDeepLinkController>("SecondLinks");
    // The wait gives the second controller time to start and go before the link opens. A single
    // request then shows that only one of them handled it.
    Do("wait 1\nlink tandix://claim?offerId=welcome\nwait 3");
    EXPECT_EQ(ProcessDeepLinkController::Instance(), first);
    EXPECT_EQ(Requests("/app/getNotificationReward").size(), 1u);
}

TEST_F(DeepLinkTest, ALinkOpenedTwiceAtOncePaysOnce) {
    WaitForMenu();
    const int gold = Player().GetGold();
    Do("link tandix://claim?offerId=welcome\nlink tandix://claim?offerId=welcome");
    Collect();
    Collect();
    EXPECT_EQ(Player().GetGold(), gold + 100);
}

// The second claim is answered "already claimed" while the first one's acceptance is still on its way.
TEST_F(DeepLinkTest, TwoClaimsOfOneOfferOnTheWayAtOncePayOnce) {
    WaitForMenu();
    const int gold = Player().GetGold();
    Do("fault /app/claimNotificationReward late 3\nlink tandix://claim?offerId=welcome\nlink "
       "tandix://claim?offerId=welcome");
    Collect();
    Collect();
    // Lets the delayed answer arrive before the balance and the stored ids are read, as it must
    // neither pay again nor leave the id behind.
    Do("wait 5");
    EXPECT_EQ(Player().GetGold(), gold + 100);
    EXPECT_EQ(Pending(), "");
}

TEST_F(DeepLinkTest, UnsettledOffersComeBackTogetherEachWithItsOwnReward) {
    WaitForMenu();
    const int gold = Player().GetGold();
    const int adFreeSeconds = Player().GetAdBlockTimeRemaining();
    // The claim fails with a 500, so quiet is collected in the popup but stays unsettled.
    Do("fault /app/claimNotificationReward 500\nlink tandix://claim?offerId=quiet\nuntil text 30m");
    Collect();
    Do("fault /app/claimNotificationReward off");
    // These two are opened but not collected, so all three ids are stored, in the order in which
    // their links came.
    Do("link tandix://claim?offerId=unknown\nlink tandix://claim?offerId=welcome");
    EXPECT_EQ(Pending(), "quiet,unknown,welcome");

    // After the restart, unknown ends as expired, and the two calls of Collect take the others:
    // 100 gold from welcome and 1800 seconds, shown as 30m, from quiet.
    Do("restart\nuntil scene MenuScene\nuntil text Offer is expired");
    // This popup can come up first at the menu and would stand in the way of the rewards.
    if (State("/popup") == "IncrementalOfferPopup") Do("back");
    Collect();
    Collect();
    EXPECT_EQ(Player().GetGold(), gold + 100);
    EXPECT_EQ(Player().GetAdBlockTimeRemaining(), adFreeSeconds + 1800);
    EXPECT_EQ(Pending(), "");
}

// Offers grant ad-free time in seconds: the popup shows it to the second, never a whole minute short.
TEST_F(DeepLinkTest, AdFreeTimeIsShownAsItIsGranted) {
    UseSettings(R"({"localLinkOffers": {"claim": {"brief": {"adblock": 45}, "odd": {"adblock": 90}}}})");
    WaitForMenu();
    const int adFreeSeconds = Player().GetAdBlockTimeRemaining();
    for (const auto& [offer, text] : {std::pair{"brief", "45s"}, std::pair{"odd", "1m 30s"}}) {
        Do(std::string("link tandix://claim?offerId=") + offer + "\nuntil text " + text);
        Collect();
    }
    // Both offers add up: 45 and 90 seconds make 135.
    EXPECT_EQ(Player().GetAdBlockTimeRemaining(), adFreeSeconds + 135);
}

TEST_F(DeepLinkTest, AVideoOfferIsPaidAndReportedOnlyAfterItsVideo) {
    WaitForMenu();
    const int gold = Player().GetGold();
    Do("link tandix://rv?offerId=bonus");
    EXPECT_EQ(Prefs::GetString("VideoAdRewards"), "bonus");
    Do("until popup VideoAdRewardPopup\nwait 5");
    // The id is dropped once the popup is up, although nothing has been paid yet; the gold follows
    // only after the video is watched and closed.
    EXPECT_EQ(Prefs::GetString("VideoAdRewards"), "");
    EXPECT_EQ(Player().GetGold(), gold);

    Do("tap #watch\nwait 6\nevents\ntap #close\nwait 2");
    EXPECT_EQ(Player().GetGold(), gold + 50);
    EXPECT_THAT(json::Write(Do("events")), testing::HasSubstr("FreezeTime"));
    Do("link tandix://rv?offerId=bonus\nuntil text You already claimed this reward!");
}

TEST_F(DeepLinkTest, OnlyAProductOfTheCatalogueIsOffered) {
    WaitForMenu();
    // Three ids go in, and one popup at $4.99 and one request must come out.
    for (const char* id : {"tandix.nothing", "tandix.fernwick.1299", "tandix.gold500"}) {
        ProcessDeepLinkController::Instance()->ProcessShopDeeplink(
            *Url::Parse(std::string("tandix://shop?offerId=") + id));
    }
    Do("until popup GenericIapPopup\nuntil text $4.99");
    EXPECT_EQ(Requests("/app/getNotificationIap").size(), 1u);
    EXPECT_EQ(Prefs::GetString("NotificationIaps"), "");
}

}  // namespace
}  // namespace tandix
