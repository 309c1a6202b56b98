/*
 * Checks which reports the analytics controller sends to the backend, publisher, attribution and
 * web-to-app destinations, in what order and with what content. A test triggers a report through
 * Analytics(), lets time pass if the report is delayed, then calls Sent() for the names gathered
 * since the previous call, written as destination:event. Data() reads the content of the reports
 * that Sent() has taken, so some tests call Sent() just for that and drop its result. Contents are
 * compared as JSON text, so the order of the fields matters too.
 */
#include <climits>
#include <set>
#include <utility>

#include "analytics/AnalyticsTest.h"
#include "analytics/LogLines.h"
#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardRecords.h"
#include "liveops/saga_map/SagaMapEventsModelDTO.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The menu's store page adds this to every purchase in its scene, whoever started it.
constexpr const char* StoreLocation = "publisher:purchase_store_location";

class AnalyticsControllerTest : public AnalyticsTest {
protected:
    // Places the clock on a numbered day; the number may be negative, as in the first row of the
    // day windows.
    static void GoToDay(int day) { Controllers().TimeController->SetDebugTime(day * SecondsPerDay); }

    // Hands the purchase straight to the success handler, so no shop or payment takes part.
    static void Buy(ProductTypes type, bool alreadyPurchased, bool isTest) {
        const PurchasableProduct product{
            .id = "bundle.1",
            .transactionID = "T-7",
            .metadata = {.localizedTitle = "Bundle", .isoCurrencyCode = "EUR", .localizedPrice = 4.99}};
        PurchaseReward reward;
        reward.GoldRewardAmount = 500;
        // An amount of zero is deliberate: the purchase report is expected to list the hint even
        // so.
        reward.PowerUpRewardList = {{PowerUpTypes::Hint, 0}};
        // The 5.0 is independent of the local price of 4.99 EUR. It is what the total revenue is
        // worked out from, which the purchase test expects as 3.5 USD, or 70 percent.
        Controllers().PurchaseController->OnPurchaseItemSucceed(type, product, 5.0f, alreadyPurchased, reward, isTest);
    }
};

TEST_F(AnalyticsControllerTest, OnlyTheBackendLosesReportsWhileItIsNotReady) {
    Player().IsFirebaseAvailable = false;
    // Has to exist before the calls below, since it gathers the lines written while they run.
    const LogLines log;
    Analytics().SendRetentionEvent(1);
    Analytics().SendZundTotalRevenueEvent(0.125f);
    Analytics().FirebaseAnalyticsSetUserProperty("user_level", "3");

    EXPECT_THAT(Sent(), ElementsAre("publisher:retention1", "attribution:retention_1", "publisher:zund_total_revenue",
                                    "attribution:zund_total_revenue"));
    // 0.125 has an exact binary form and lies midway between two cents. It must round up to 0.13,
    // where rounding half to even would give 0.12.
    EXPECT_EQ(Data("attribution:zund_total_revenue"), R"({"callbackParameters":{"zund_revenue":"0.13"}})");
    // Each skipped call leaves its own line, and only the one for an event names what was lost.
    EXPECT_THAT(log.lines, ElementsAre("---------> Skipping Firebase LogEvent : SDK not ready yet retention1",
                                       "---------> Skipping Firebase SetUserProperty : SDK not ready yet."));
}

TEST_F(AnalyticsControllerTest, ReportsGoOutWithoutTheirSupportLogLineWhenTheLogIsGone) {
    ControllerManager& registry = *ControllerManager::Instance();
    // Takes the log out of the registry and remembers it. Nothing up to the line that puts it back
    // may end the test early, or the registry would stay without it.
    SupportLogController* const supportLog = std::exchange(registry.SupportLogController, nullptr);
    Analytics().LevelFail();
    Analytics().TreasureQuestJoined();
    registry.SupportLogController = supportLog;
    EXPECT_THAT(Sent(), ElementsAre("backend:level_fail", "backend:treasure_quest_joined", "publisher:UiInteraction"));
}

TEST_F(AnalyticsControllerTest, AnAdFreezeWaitsForTheBackendAndOneSecondMore) {
    Player().IsFirebaseAvailable = false;
    Analytics().SendAdvertisementFreezeEvent("Interstitial", "net", "c1");
    // Unlike an ordinary backend report, this one is held back while the backend is not ready and
    // not dropped, however long that lasts.
    Do("wait 3");
    Player().IsFirebaseAvailable = true;
    // The extra second counts from the moment the backend is ready: nothing at 0.9 seconds, both
    // reports by 1.1.
    Do("wait 0.9");
    EXPECT_THAT(Sent(), IsEmpty());
    Do("wait 0.2");
    EXPECT_THAT(Sent(), ElementsAre("backend:ad_freeze", "publisher:ad_freeze"));
    EXPECT_EQ(Data("backend:ad_freeze"),
              R"({"ad_type":"Interstitial","network_name":"net","creative_identifier":"c1"})");
}

TEST_F(AnalyticsControllerTest, MilestonesFollowTheirDayWindows) {
    using A = AnalyticsController;
    // Neighbouring rows sit on either side of a limit: 87 rewarded shows still count as early on
    // day 7 but not on day 8, and 50 do so up to day 20 but not on day 21. The 5 shows on day 99
    // have no window, and 76 interstitials are no milestone at all.
    const struct {
        int day;
        void (A::*send)(int);
        int count;
        Names expected;
    } cases[] = {
        {-2, &A::SendRewardedShowCountEvent, 87, {"attribution:early_rewarded_show_87"}},
        {7, &A::SendRewardedShowCountEvent, 87, {"attribution:early_rewarded_show_87"}},
        {8, &A::SendRewardedShowCountEvent, 87, {}},
        {20, &A::SendRewardedShowCountEvent, 50, {"attribution:early_rewarded_show_50"}},
        {21, &A::SendRewardedShowCountEvent, 50, {}},
        {99, &A::SendRewardedShowCountEvent, 5, {"attribution:rewarded_show_5", "backend:rewarded_show_5"}},
        {2,
         &A::SendAdjustLevelEndEvent,
         15,
         {"attribution:level_complete_15", "backend:level_complete_15", "attribution:early_level_complete_15"}},
        {10, &A::SendAdjustLevelEndEvent, 15, {"attribution:level_complete_15", "backend:level_complete_15"}},
        {10, &A::SendUseBoosterTotalCount, 100, {"attribution:use_booster_100", "attribution:early_use_booster_100"}},
        {0,
         &A::SendInterstitialShowCountEvent,
         75,
         {"attribution:interstitial_show_75", "backend:interstitial_show_75", "publisher:interstitial_show_75"}},
        {0, &A::SendInterstitialShowCountEvent, 76, {}},
    };
    for (const auto& [day, send, count, expected] : cases) {
        GoToDay(day);
        (Analytics().*send)(count);
        // Taking the reports after each row keeps them from spilling over into the next.
        EXPECT_EQ(Sent(), expected) << "count " << count << " on day " << day;
    }
}

TEST_F(AnalyticsControllerTest, TotalsReportEachThresholdTheyCrossOnce) {
    GoToDay(5);
    // The new total comes first and the old one second: going from 900 to 1100 crosses 1000. The
    // usage call below takes them the other way round, old before new.
    Analytics().SendAdjustGoldSpentEvent(1100, 900);
    EXPECT_THAT(Sent(), ElementsAre("attribution:gold_spent_d7_1000", "attribution:gold_spent_d20_1000"));
    Analytics().SendTotalUsageWithinD7(295, 1500);
    // Reaching a threshold exactly counts as crossing it, as the total of 1500 shows. A single
    // step may cross several.
    EXPECT_THAT(Sent(), ElementsAre("attribution:minutes_played_d7_1000", "attribution:minutes_played_d7_1500"));
    Analytics().SendAdjustCompleteLevelWithinThresholdEvent(3, 0.63f);
    Analytics().SendAdjustCompleteLevelWithinThresholdEvent(2, 0.453f);
    EXPECT_THAT(Sent(), ElementsAre("attribution:level_2_complete_within_threshold",
                                    "backend:level_2_complete_within_threshold"));

    // 3.2 passes the one and the three dollar marks in one go. The second call finds both already
    // reported and adds nothing.
    Player().AddTotalLifeTimeValue(3.2f);
    Analytics().SendTotalLifeTimeValueEvent();
    Analytics().SendTotalLifeTimeValueEvent();
    EXPECT_THAT(Sent(), ElementsAre("publisher:one_dollar", "publisher:three_dollar"));
}

// A missing token is an error line, which fails the test.
TEST_F(AnalyticsControllerTest, EveryMilestoneHasATokenOfItsOwn) {
    using A = AnalyticsController;
    // The braces form one list, so each method in it must have the same signature, taking a single
    // int.
    for (const auto send :
         {&A::SendRewardedShowCountEvent, &A::SendInterstitialShowCountEvent, &A::SendAdjustLevelEndEvent,
          &A::SendAdjustLevelEvent, &A::SendAdjustDifficultyTierEvent, &A::SendAdjustReachedDifficultyTierEvent,
          &A::SendUseBoosterTotalCount, &A::SendOpenChestCount, &A::SendSessionsWithinD7Event,
          &A::SendLevelAttemptsWithinD7Event, &A::SendConsecutiveDaysLoggedInEvent, &A::SendStarTournamentEvent,
          &A::SendRetentionEvent}) {
        // Tries each count up to 300 instead of naming the milestones, so a new one in that range
        // is covered without a change here.
        for (int count = 0; count <= 300; ++count) (Analytics().*send)(count);
    }
    // A step from 0 to the largest int crosses all thresholds of a total at once; again the gold
    // call takes the new total first.
    Analytics().SendAdjustGoldSpentEvent(INT_MAX, 0);
    Analytics().SendTotalUsageWithinD7(0, INT_MAX);
    Analytics().SendTotalStarsAwardedWithinD7(0, INT_MAX);

    const json::Value table = json::Parse(Files::ReadAsset("attribution_events.json").value()).value();
    std::set<std::string> tokens;
    // insert() returns false in its second part if the token is already in the set, and the name
    // then tells which entry repeats it.
    for (const auto& [name, token] : table.Members()) EXPECT_TRUE(tokens.insert(token.AsText()).second) << name;
}

TEST_F(AnalyticsControllerTest, ALevelEndsASecondLaterAndCountsTheFailuresBeforeIt) {
    // The sixth argument says whether the level was won. Here it was lost, so only the two
    // level_end reports follow and none about a completed mission.
    Analytics().SendLevelEndEvent(true, false, 3, 10, 99, false, "Apple");
    // Brackets the delay of one second: nothing may be out after 0.9 seconds, everything by 1.1.
    Do("wait 0.9");
    EXPECT_THAT(Sent(), IsEmpty());
    Do("wait 0.2");
    EXPECT_THAT(Sent(), ElementsAre("backend:level_end", "publisher:level_end"));
    EXPECT_EQ(Data("backend:level_end"),
              R"({"level":3,"level_version":0,"level_success":0,"last_match_item_name":"Apple"})");

    Analytics().SendLevelEndEvent(true, false, 3, 42, 99, true, "Pear");
    Do("wait 1.1");
    EXPECT_THAT(Sent(), ElementsAre("backend:level_end", "publisher:level_end", "publisher:MissionCompleted",
                                    "publisher:level_up", "backend:level_up", "backend:tutorial_complete",
                                    "publisher:tutorial_complete"));
    // The attempt is 2 because the failure above counts as the first. Winning then clears the
    // counter.
    EXPECT_EQ(Data("publisher:MissionCompleted"),
              R"({"isTutorial":true,"missionType":"Tutorial","missionName":"Level_3","missionID":"3",)"
              R"("userScore":42,"missionAttempt":2})");
    // The default of -1 tells a stored zero from a counter that was never written.
    EXPECT_EQ(Prefs::GetInt("currentLevelAttempts", -1), 0);

    Analytics().SendLevelEndEvent(false, true, 5, 7, 0, true, "");
    Do("wait 1.1");
    Sent();
    // With the counter cleared by the win before, this level is at its first attempt again.
    EXPECT_EQ(Data("publisher:MissionCompleted"),
              R"({"isTutorial":false,"missionType":"Daily Challenge","missionName":"Level_5","missionID":"5",)"
              R"("userScore":7,"missionAttempt":1})");
}

TEST_F(AnalyticsControllerTest, MissionsAreNamedAndTheLastThreeRemembered) {
    // Three missions fill the memory, so the fourth has to push out level 1.
    for (const char* level : {"1", "2", "3"}) Analytics().MissionStarted(false, false, level, 1);
    Sent();
    Analytics().MissionStarted(false, true, "D", 2, {{"rows", 4}});
    Analytics().EventMissionStep("winter2024_3", 5);
    Sent();

    // Newest first. The spacing is part of the stored text, including the two spaces before the
    // oldest entry.
    EXPECT_EQ(Prefs::GetString("lastMissions"), "D:daily_challenge, 3:Level_3,  2:Level_2");
    EXPECT_EQ(Data("publisher:MissionStarted"),
              R"({"isTutorial":false,"missionType":"Daily Challenge","missionName":"daily_challenge","missionID":"D",)"
              R"("missionAttempt":2,"additionalData":{"rows":4}})");
    // The digits are joined across the text between them: winter2024_3 gives 2024 and 3, hence
    // 20243.
    EXPECT_EQ(Data("publisher:MissionStep", "/missionID"), R"("20243")");
    // 99999999999 does not fit into an int and has to give 0, not a wrapped number.
    EXPECT_EQ(AnalyticsController::ExtractPositiveNumber("event_99999999999"), 0);
}

TEST_F(AnalyticsControllerTest, APurchaseReachesEveryDestinationInOrder) {
    // This setting is what brings the web-to-app report at the end of the test.
    Prefs::SetInt("RevudidWeb2AppUser", 1);
    // The shop entered last is remembered and turns up as shopType in the purchase report.
    Analytics().ShopEntered("miniShop");
    Sent();
    Buy(ProductTypes::TandixClubOffer1, false, false);

    EXPECT_THAT(Sent(), ElementsAre("backend:purchase", "attribution:purchase", "publisher:InAppPurchase",
                                    "backend:zund_total_revenue", "publisher:zund_total_revenue",
                                    "attribution:zund_total_revenue", "backend:purchase_detailed", StoreLocation));
    EXPECT_EQ(Data("backend:purchase"), R"({"currency":"EUR","productId":"bundle.1","amount":4.99})");
    EXPECT_EQ(Data("attribution:purchase"), R"({"revenue":4.99,"currency":"EUR","transactionId":"T-7",)"
                                            R"("callbackParameters":{"productID":"bundle.1","csOfferId":"bundle.1"}})");
    // The amount is sent in hundredths of the currency, so 4.99 becomes 499.
    EXPECT_EQ(Data("publisher:InAppPurchase", "/transaction/productSpent/realCurrency/realCurrencyAmount"), "499");
    EXPECT_EQ(Data("publisher:InAppPurchase", "/transaction/productReceived/items"),
              R"([{"itemAmount":500,"itemName":"gold","itemType":"currency"},)"
              R"({"itemAmount":0,"itemName":"Hint","itemType":"powerup"}])");
    // In a fmt pattern a doubled brace stands for one literal brace, so of these only the three
    // single pairs are filled in.
    EXPECT_EQ(Data("publisher:InAppPurchase", "/additionalData"),
              fmt::format(R"({{"shopType":"miniShop","user_global_mission":"","user_id":"{}","sticker_id":"{}",{}}})",
                          Player().GetUserId(), Player().GetProfileSticker(), ProPassFields));
    EXPECT_EQ(Data("publisher:zund_total_revenue", "/additionalData"), R"({"value":3.5,"currency":"USD"})");
    // The web-to-app report is not yet there when the first batch is taken; it follows shortly
    // after, so it is looked for separately.
    Do("wait 0.1");
    EXPECT_THAT(Sent(), testing::Contains("webToApp:purchase"));
}

TEST_F(AnalyticsControllerTest, RepeatedTestAndFailedPurchasesBringNoRevenue) {
    // A product that was already bought leaves no report at all, not even the one from the store
    // page.
    Buy(ProductTypes::Gold500, true, false);
    EXPECT_THAT(Sent(), IsEmpty());

    Buy(ProductTypes::Gold500, false, true);
    EXPECT_THAT(Sent(),
                ElementsAre("backend:purchase", "attribution:purchase", "publisher:InAppPurchase", StoreLocation));
    // Compared as a number, so the way zero is written does not matter. A test purchase is
    // reported but carries no revenue, and no total revenue report follows it.
    EXPECT_EQ(text::ParseDouble(Data("attribution:purchase", "/revenue")), 0);

    Analytics().OnPurchaseItemFailed(PurchaseFailureReason::UserCancelled);
    EXPECT_THAT(Sent(), ElementsAre("backend:purchase_failed", "attribution:purchase_failed"));
    EXPECT_EQ(Data("backend:purchase_failed"), R"({"reason":"Purchase cancelled by user."})");
    // A declined payment adds the two notverified reports, which a purchase cancelled by the user
    // does not bring.
    Analytics().OnPurchaseItemFailed(PurchaseFailureReason::PaymentDeclined);
    EXPECT_THAT(Sent(), ElementsAre("backend:purchase_failed", "attribution:purchase_failed",
                                    "attribution:purchase_notverified", "backend:purchase_notverified"));
}

TEST_F(AnalyticsControllerTest, CallersDataIsCompletedOnlyWhereItAsks) {
    // The 40 is only a placeholder from the caller: because the key is present, it is overwritten
    // with the player's real level, 1. The rank in the next call is not such a key and keeps its
    // 4.
    Analytics().SendRewardedVideoShowLocationEvent("Life", "net", {{"user_level", 40}});
    Analytics().UIInteraction(AnalyticsController::UIAction::viewVessel, "board", "popup", {{"rank", 4}});
    EXPECT_THAT(Sent(), ElementsAre("backend:rewarded_video", "publisher:RewardVideoShow", "publisher:UiInteraction"));
    EXPECT_EQ(Data("publisher:RewardVideoShow", "/additionalData"), R"({"user_level":1,)" + ProPassFields + "}");
    EXPECT_EQ(Data("publisher:UiInteraction"),
              R"({"uiAction":"viewVessel","uiName":"board","uiType":"popup","additionalData":{"rank":4,)" +
                  ProPassFields + "}}");

    Analytics().SendRewardedVideoShowLocationEvent("Life", "net");
    Analytics().UIInteraction(AnalyticsController::UIAction::show, "board", "popup", {});
    Sent();
    // Without the key in the caller's data no user_level is added, just the pass fields.
    EXPECT_EQ(Data("publisher:RewardVideoShow", "/additionalData"), "{" + ProPassFields + "}");
    // Empty data is handled differently here: the controller fills in figures of its own, stars
    // among them, where the rank above was only joined by the pass fields.
    EXPECT_THAT(Data("publisher:UiInteraction"),
                testing::AllOf(HasSubstr("\"stars\""), Not(HasSubstr("tournamentID"))));
}

TEST_F(AnalyticsControllerTest, EventLevelsReportZeroForBoostersThatTheRecordLacks) {
    // Only the magnet is in the record, so it shows a balance of 7 while timer, hint and freeze
    // have no entry and must come out as 0.
    Player().SetPowerUpList({{PowerUpTypes::Magnet, 7}});
    const std::string head =
        fmt::format(R"({{"difficultyTier":{},"lifeBalance":0,"ufoStreak":0,"magnetBalance":7,"timerBalance":0,)",
                    Player().GetUserDifficultyTier());
    const std::string middle = R"("hintBalance":0,"freezeBalance":0,"hintUsed":0,"freezeUsed":0,)";

    Analytics().StreakLevelStart("space_flight", "milestone", 12, 1);
    Analytics().StreakLevelFail("space_flight", "milestone", 12, 1, 9, 30);
    Analytics().SagaMapEventLevelAbandoned("scavenger_hunt", 2, 1, 42);
    Sent();
    EXPECT_EQ(Data("publisher:MissionStarted", "/additionalData"),
              head + R"("magnet":0,"timer":0,)" + middle + R"("continue":0,"inTeam":false})");
    EXPECT_EQ(Data("publisher:MissionFailed", "/additionalData"),
              head + R"("magnet":0,"timer":0,)" + middle + R"("timeLeft":9,"continue":0,"inTeam":false,"score":30})");
    // An abandoned level writes "N" for the magnet and timer used, where the start and fail
    // reports write the number 0.
    EXPECT_EQ(Data("publisher:MissionAbandoned", "/additionalData"),
              head + R"("magnet":"N","timer":"N",)" + middle + R"("timeLeft":42,"continue":0})");
    // The last argument serves twice: 42 is both the time left above and the score here.
    EXPECT_EQ(Data("publisher:MissionAbandoned", "/userScore"), "42");
}

TEST_F(AnalyticsControllerTest, MilestoneRewardsAreListedAloneOrTogether) {
    SagaMapEventMilestone stage;
    stage.number = 4;
    stage.hintReward = 2;
    // Comes back as items_collected, while the running total stays 0 because nothing has been
    // collected.
    stage.amountRequiredToAttemptLevel = 30;
    Analytics().SagaMapEventRewardItemCollected(stage);
    Sent();
    EXPECT_EQ(Data("publisher:ItemCollected"),
              R"({"reward":{"rewardName":"saga_map_milestone_4","rewardProducts":{"items":[)"
              R"({"itemAmount":2,"itemName":"hint","itemType":"booster"}],"virtualCurrencies":[]}},)"
              R"("additionalData":{"tier":4,"items_collected":30,"running_total_items_collected":0}})");

    // An empty list sends nothing, which is why two calls lead to a single report below.
    Analytics().StreakItemsCollected({});
    // The second milestone names a sticker but no amount, and such a reward is listed as one item.
    Analytics().StreakItemsCollected({stage, {.number = 5, .rewardId = "star"}});
    EXPECT_THAT(Sent(), ElementsAre("publisher:ItemCollected"));
    EXPECT_EQ(Data("publisher:ItemCollected", "/additionalData"), R"({"tiers":"4, 5"})");
    // In a joint report a hint has the type powerup, whereas the report for a single milestone
    // above calls it booster.
    EXPECT_EQ(Data("publisher:ItemCollected", "/reward/rewardProducts/items"),
              R"([{"itemAmount":2,"itemName":"hint","itemType":"powerup"},)"
              R"({"itemAmount":1,"itemName":"star","itemType":"stickerId"}])");
}

TEST_F(AnalyticsControllerTest, SocialReportsReachAttributionInTheirOwnOrder) {
    Analytics().Social("join_team");
    Analytics().Social("create_team");
    Analytics().InviteSent();
    Analytics().TreasureQuestRevive();
    // The order differs by report: joining a team tells attribution before the publisher, an
    // invitation the publisher first. Creating a team does not reach attribution at all.
    EXPECT_THAT(Sent(), ElementsAre("attribution:join_team", "publisher:Social", "publisher:Social",
                                    "publisher:InviteSent", "attribution:invite_sent", "backend:revive_used"));
}

}  // namespace
}  // namespace tandix
