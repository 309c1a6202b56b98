// What every destination hears of a new player's first session, played by touch.

#include "analytics/AnalyticsTest.h"

namespace tandix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The key lists are compared as whole strings, order included. Each part that is followed by
// another ends in a space, and ProPassKeys, which comes last, must not.
const std::string LevelKeys =
    "difficultySystem propsCount lifeBalance timeGiven ufoStreak magnetBalance timerBalance hintBalance freezeBalance ";
// Built from LevelKeys during start-up, so it has to stay below it: globals in one source file are
// initialised from top to bottom.
const std::string EndKeys = LevelKeys + "magnet timer hintUsed freezeUsed timeLeft ";
// Level events carry just these two of the three fields in ProPassFields; the purchase and video
// events carry all three.
const std::string ProPassKeys = "pro_star_pass pro_star_pass_count";

// Adds quotes but escapes nothing, so it suits only text without quotes or backslashes.
std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

// Returns the open beginning of a JSON object, up to and including a comma, for callers to
// complete or to match as a prefix. For "Level", "Level_3" and 3 it gives isTutorial false and
// missionID "3", which is text, while LevelEnd writes its level as a number.
std::string MissionHead(const std::string& type, const std::string& name, int level) {
    return fmt::format(R"({{"isTutorial":{},"missionType":"{}","missionName":"{}","missionID":"{}",)",
                       type == "Tutorial", type, name, level);
}

// The last item is inserted as it stands, so it must already be JSON. That lets LoseALevel pass on
// a value just as Data returned it.
std::string LevelEnd(int level, int success, const std::string& lastItemJson = Quoted("")) {
    return fmt::format(R"({{"level":{},"level_version":0,"level_success":{},"last_match_item_name":{}}})", level,
                       success, lastItemJson);
}

// One long session cut into steps that share a running game. Each step reads the events since the
// previous one's last read, so an event left unread by one step turns up in the next and breaks
// its list.
class FirstSessionEventsTest : public AnalyticsTest {
protected:
    // The inherited SetUp releases the held publisher events and discards all that was sent by
    // then, which would leave the first two steps nothing to check.
    void SetUp() override {}  // the start is part of the story

    // Takes its own copy of the list, so one batch can be filtered for several sinks in turn. The
    // colon keeps a sink from matching another whose name merely begins the same way.
    static Names Only(const std::string& sink, Names sent) {
        std::erase_if(sent, [&](const std::string& label) { return !label.starts_with(sink + ":"); });
        return sent;
    }

    /// The banner earns on a clock of its own.
    Names SentBesideTheBanner() {
        // Only the returned names are filtered; Data and Events still see the impressions. The
        // purchase and video steps call Sent directly, since the video's own impression is part of
        // what they check.
        Names sent = Sent();
        std::erase(sent, "backend:ad_impression");
        return sent;
    }

    void StartTheGame();
    void ReleaseTheHeldEvents();
    void WinTheFirstLevel();
    void LoseALevel();
    void BuyGold();
    void WatchAVideo();
};

void FirstSessionEventsTest::StartTheGame() {
    // The condition may be asked before the controller exists, so the instance is tested before
    // its flag.
    Game().WaitUntil("the ads", [] { return AdjustController::Instance() && Adjust().IsInitialized; });
    // Stops just short of the five-second hold. The next step's 0.4 seconds bring the total to 5.2
    // and take it past the release.
    Do("wait 4.8");
    // Read once and kept, because a second call would list only what came after this one.
    const Names sent = Sent();
    EXPECT_THAT(Only("publisher", sent), IsEmpty()) << "held for five seconds";
    EXPECT_THAT(Only("webToApp", sent), ElementsAre("webToApp:register_device"));
    EXPECT_EQ(Data("webToApp:register_device", "/language"), Quoted("english"));
    EXPECT_THAT(Only("attribution", sent), ElementsAre("attribution:app_open"));

    // No "zund_app_opened": the backend SDK is not ready that early, and nothing is queued for it.
    EXPECT_THAT(Only("backend", sent),
                ElementsAre("backend:signup", StartsWith("backend:quality"), "backend:level_end", "backend:level_up"));
    // A new player is reported as having completed level 0 before playing anything; the
    // publisher's matching events come out with the held ones.
    EXPECT_EQ(Data("backend:level_up"), LevelEnd(0, 1));
    EXPECT_THAT(Only("userProperty", sent),
                ElementsAre("userProperty:first_open_version", "userProperty:first_open_date",
                            "userProperty:first_open_timestamp", "userProperty:total_iap",
                            "userProperty:monthly_iap_average", "userProperty:user_level", "userProperty:campaign"));
    EXPECT_EQ(Data("userProperty:campaign", "/value"), Quoted("organic"));
}

void FirstSessionEventsTest::ReleaseTheHeldEvents() {
    Do("wait 0.4");
    EXPECT_THAT(Sent(), ElementsAre("publisher:segment", "publisher:signup", "publisher:adjustAttribution",
                                    "publisher:campaign_source", "publisher:level_end", "publisher:MissionCompleted",
                                    "publisher:level_up", "publisher:internet_connection"));
    EXPECT_EQ(Keys("publisher:adjustAttribution", "/additionalData"),
              "userID eventTimestamp adjAttrAdgroup adjAttrCampaign adjAttrCostAmount adjAttrCostCurrency "
              "adjAttrCostType adjAttrCreative adjAttrNetwork adjAttrTrackerName adjAttrTrackerToken sdkVersion");
    // Compared whole, so the mission for level 0 must carry neither a reward nor additional data,
    // unlike the one for a level really played.
    EXPECT_EQ(Data("publisher:MissionCompleted"),
              MissionHead("Level", "Level_0", 0) + R"("userScore":0,"missionAttempt":1})");
    EXPECT_EQ(Data("publisher:internet_connection", "/additionalData"), R"({"isConnectedToInternet":1})");

    // The first event was reported before the sign-in, and still carries what was known at its release.
    const json::Value first = Events("publisher").at(0)["data"];
    // Read through Events, because Data strips the global fields that are checked here.
    EXPECT_EQ(first["globalData"]["user_id"], Player().GetUserId());
    EXPECT_EQ(first["globalData"]["sticker_id"], "unknown") << "the record was loaded before the country was known";
    EXPECT_EQ(first["globalParameters"]["currentSoftBalance"], 300);
}

void FirstSessionEventsTest::WinTheFirstLevel() {
    // Level 1 is a mission of type "Tutorial"; the levels 0 and 3 are of type "Level".
    const std::string mission = MissionHead("Tutorial", "Level_1", 1);
    Do("play");
    EXPECT_THAT(SentBesideTheBanner(), ElementsAre("publisher:MissionStarted"));
    EXPECT_THAT(Data("publisher:MissionStarted"), StartsWith(mission + R"("missionAttempt":0,)"));
    // At the start the timer comes before the magnet, while in EndKeys it comes after it. Both
    // orders are as sent, and Keys keeps them.
    EXPECT_EQ(Keys("publisher:MissionStarted", "/additionalData"), LevelKeys + "timer magnet " + ProPassKeys);

    const int stars = State("/board/pairsLeft").AsInt();  // one a pair: there are no combos yet
    Do("match all\nuntil popup LevelEndRewardPopup\nwait 1");
    // The win reports MissionCompleted twice, once when the level is completed and again after the
    // level_end events, and the two differ in their data.
    EXPECT_THAT(SentBesideTheBanner(),
                ElementsAre("backend:level_complete", "publisher:MissionCompleted", "userProperty:user_level",
                            "backend:level_end", "publisher:level_end", "attribution:level_complete_1",
                            "backend:level_complete_1", "publisher:MissionCompleted", "publisher:level_up",
                            "backend:level_up"));
    // Left open before the attempt number so that it fits both reports. The first goes on with
    // "0," and more fields, the second ends at once with "1}".
    const std::string scored = mission + fmt::format(R"("userScore":{},"missionAttempt":)", stars);
    EXPECT_THAT(Data("publisher:MissionCompleted"), StartsWith(scored + "0,"));
    EXPECT_EQ(Keys("publisher:MissionCompleted", "/additionalData"), EndKeys + "continue objectTags " + ProPassKeys);
    EXPECT_EQ(Data("publisher:MissionCompleted", "/reward/rewardName"), Quoted("complete_level"));
    EXPECT_EQ(Data("publisher:MissionCompleted", "/reward/rewardProducts/items"),
              fmt::format(R"([{{"itemAmount":{},"itemName":"Star","itemType":"Star"}}])", stars));
    EXPECT_EQ(Data("publisher:MissionCompleted", "", 1), scored + "1}");
    // The property already names the level to play next, 2, while the level events below still
    // name the one just won, 1.
    EXPECT_EQ(Data("userProperty:user_level", "/value"), Quoted("2"));
    EXPECT_EQ(Data("backend:level_end"), LevelEnd(1, 1));
    EXPECT_EQ(Data("publisher:level_up", "/additionalData"), LevelEnd(1, 1));

    Do("home");
    EXPECT_THAT(SentBesideTheBanner(), ElementsAre("publisher:internet_connection"));
}

void FirstSessionEventsTest::LoseALevel() {
    // Level 2 is skipped, which is why the purchase later lists only the missions 3 and 1.
    Do("give level 3\nplay");  // the first one with a clock that runs out
    EXPECT_THAT(SentBesideTheBanner(), ElementsAre("userProperty:user_level", "publisher:MissionStarted"));
    EXPECT_EQ(Events("publisher").at(0)["data"]["globalParameters"]["userLevel"], 3);
    // Counted before the single match, so the failure has to report one pair fewer.
    const int pairs = State("/board/pairsLeft").AsInt();

    // Matches one pair and lets the clock run out. Going back from the time-up popup brings the
    // warning about lost progress, and going back from that gives the level up; the two
    // MissionStep events, UI_1 and UI_2, come from this path.
    Do("match 1\nwait 60\nuntil popup TimeUpPopup\nback\nuntil text You will lose your level progress!\nback");
    Do("until popup LevelEndPopup\nwait 1.1");
    EXPECT_THAT(SentBesideTheBanner(),
                ElementsAre("publisher:MissionStep", "publisher:MissionStep", "publisher:MissionFailed",
                            "backend:level_fail", "backend:level_end", "publisher:level_end"));
    EXPECT_THAT(Data("publisher:MissionStep"), StartsWith(MissionHead("Level", "Level_3_UI_1", 3)));
    EXPECT_THAT(Data("publisher:MissionStep", "", 1), StartsWith(MissionHead("Level", "Level_3_UI_2", 3)));
    EXPECT_EQ(Keys("publisher:MissionStep", "/additionalData"), EndKeys + "propsLeft " + ProPassKeys);
    // The score of 1 comes from the one pair matched.
    EXPECT_THAT(Data("publisher:MissionFailed"),
                StartsWith(MissionHead("Level", "Level_3", 3) + R"("userScore":1,"missionAttempt":0,)"));
    // The failure spells PropsLeft with a capital and the steps above do not; the comparison is
    // case-sensitive, so the two cannot share a constant.
    EXPECT_EQ(Keys("publisher:MissionFailed", "/additionalData"), EndKeys + "PropsLeft continue " + ProPassKeys);
    EXPECT_EQ(Data("publisher:MissionFailed", "/additionalData/PropsLeft"), std::to_string(pairs - 1));
    EXPECT_EQ(Data("publisher:MissionFailed", "/failReason"), Quoted("out of time"));
    // Which item was matched last depends on the board, so it is taken from the backend's event
    // and then required in the publisher's.
    const std::string lastItem = Data("backend:level_end", "/last_match_item_name");
    EXPECT_NE(lastItem, Quoted(""));
    EXPECT_EQ(Data("publisher:level_end", "/additionalData"), LevelEnd(3, 0, lastItem));

    // The failure event above gave attempt 0, and the store holds 1 by now, so the event has to
    // carry the count from before the loss.
    Do("expect /store/currentLevelAttempts 1\nhome");
    EXPECT_THAT(SentBesideTheBanner(), ElementsAre("publisher:internet_connection"));
}

void FirstSessionEventsTest::BuyGold() {
    // Waits for each button before tapping it, since the small store and the payment sheet take
    // time to appear.
    Do("tap #gold\nuntil button #buy-Gold500\nwait 0.5\ntap #buy-Gold500\nuntil button #store-pay\ntap #store-pay");
    Do("wait 4");
    // The small store and the store page behind it each report a location. This player is none of the web's.
    EXPECT_THAT(Sent(), ElementsAre("publisher:ShopEntered", "userProperty:total_iap",
                                    "userProperty:monthly_iap_average", "backend:purchase", "attribution:purchase",
                                    "publisher:InAppPurchase", "backend:zund_total_revenue",
                                    "publisher:zund_total_revenue", "attribution:zund_total_revenue",
                                    "publisher:one_dollar", "publisher:three_dollar", "backend:purchase_detailed",
                                    "publisher:purchase_store_location", "publisher:purchase_store_location"));
    // The property is the price in cents, as text, and so is 499 in the publisher's transaction,
    // there as a number; the backend gets 4.99 as the amount.
    EXPECT_EQ(Data("userProperty:total_iap", "/value"), Quoted("499"));
    EXPECT_EQ(Data("backend:purchase"), R"({"currency":"USD","productId":"tandix.gold500","amount":4.99})");
    EXPECT_EQ(Data("attribution:purchase", "/callbackParameters"), R"({"productID":"tandix.gold500"})");
    // The id is not known beforehand, so the test asks only that both sinks name the same
    // transaction.
    EXPECT_EQ(Data("attribution:purchase", "/transactionId"),
              Data("publisher:InAppPurchase", "/transaction/transactionID"));
    EXPECT_EQ(Data("publisher:InAppPurchase", "/transaction/productReceived/items"),
              R"([{"itemAmount":500,"itemName":"gold","itemType":"currency"}])");
    EXPECT_EQ(Data("publisher:InAppPurchase", "/transaction/productSpent/realCurrency"),
              R"({"realCurrencyAmount":499,"realCurrencyType":"USD"})");
    // The missions are listed newest first, and the user and sticker ids are read from the player
    // because they differ from run to run.
    EXPECT_EQ(Data("publisher:InAppPurchase", "/additionalData"),
              fmt::format(R"({{"shopType":"miniShop","user_global_mission":"3:Level_3, 1:Level_1",)"
                          R"("user_id":"{}","sticker_id":"{}",{}}})",
                          Player().GetUserId(), Player().GetProfileSticker(), ProPassFields));
    // The revenue, sent as text, is lower than the 4.99 paid, so this event must not be fed the
    // price.
    EXPECT_EQ(Data("attribution:zund_total_revenue", "/callbackParameters"), R"({"zund_revenue":"3.49"})");
    // Only the beginning is compared, because the minutes played depend on how long the session
    // took.
    EXPECT_THAT(Data("backend:purchase_detailed"),
                StartsWith(R"({"product_type":"Gold500","user_level":3,"total_played_minutes":)"));
    // Data without a skip count looks at the first of the two location events, the one for the
    // small store on the menu.
    EXPECT_EQ(Data("publisher:purchase_store_location", "/additionalData"),
              R"({"storeLocation":"MainMenu","productType":"Gold500"})");
}

void FirstSessionEventsTest::WatchAVideo() {
    Do("home\ntap #tab-store\nuntil button #free-gold-video\nwait 1");
    Do("tap #free-gold-video\nuntil text Reward earned!\nwait 3\ntap #close\nwait 3");
    // A cent is too little for a revenue event.
    EXPECT_THAT(Sent(),
                ElementsAre("publisher:ShopEntered", "backend:show_rewarded", "backend:rewarded_video",
                            "publisher:RewardVideoShow", "backend:ad_impression", "publisher:RewardVideoCollect"));
    // The store tab reports itself as the full shop, whereas the purchase above came from
    // "miniShop".
    EXPECT_EQ(Data("publisher:ShopEntered"), R"({"shopName":"fullShop"})");
    EXPECT_EQ(Data("backend:rewarded_video"), R"({"rewardedVideoShowLocation":"StoreFreeGold"})");
    EXPECT_EQ(Data("publisher:RewardVideoShow"),
              R"({"placement":"StoreFreeGold","network":"House","additionalData":{)" + ProPassFields + "}}");
    // The empty pointer selects the whole data, so these are the event's top-level keys; the
    // values are left unchecked.
    EXPECT_EQ(Keys("backend:ad_impression", ""), "ad_platform ad_source ad_unit_name ad_format value currency");
    // Gold from a video is listed under virtualCurrencies with an empty item list, while bought
    // gold is listed as an item. The level is still 3, as the loss did not raise it.
    EXPECT_EQ(Data("publisher:RewardVideoCollect"),
              R"({"placement":"StoreFreeGold","reward":{"rewardName":"StoreFreeGold","rewardProducts":{"items":[],)"
              R"("virtualCurrencies":[{"virtualCurrencyAmount":10,"virtualCurrencyName":"gold",)"
              R"("virtualCurrencyType":"currency"}]}},"level":3,"additionalData":{)" +
                  ProPassFields + "}}");
}

// The order is fixed: the win and the loss make up the mission list that the purchase reports, and
// the level set for the loss is the one the purchase and the video carry.
TEST_F(FirstSessionEventsTest, EachStepIsReportedInOrderWithItsData) {
    StartTheGame();
    ReleaseTheHeldEvents();
    WinTheFirstLevel();
    LoseALevel();
    BuyGold();
    WatchAVideo();
}

}  // namespace
}  // namespace tandix
