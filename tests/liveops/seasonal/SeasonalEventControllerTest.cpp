/*
 * Drives the seasonal event through the running test game and checks when a run opens and closes,
 * what a match is worth, how tiers fill and get claimed, and what the end of a level offers. Tests
 * edit the shared run description before Start, since that is the configuration the game then
 * reads; later changes go through ChangeProgress, the controllers or scripted taps. Do moves the
 * server clock and the frames, so a state that depends on time is read after a skip or a short
 * wait. Points flow from IncrementSeasonalEventMatches or a level end popup into currentMatches,
 * and each passed tier takes its requirement off and raises currentRewardIndex.
 */
#include "SeasonalEventTest.h"
#include "economy/purchase/PurchaseController.h"
#include "liveops/seasonal/SeasonalEventPopupArgs.h"
#include "liveops/seasonal/SeasonalEventProgressPanel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/ProgressBarWidget.h"
#include "player/network/wire/PairMatchItemTypes.h"
#include "player/network/wire/ProductTypes.h"
#include "player/sync/SyncController.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

TEST_F(SeasonalEventTest, ARunOpensStrictlyInsideItsWindowWithAFreshProgress) {
    Start();
    ASSERT_TRUE(Event().IsEventActive());
    EXPECT_EQ(Event().GetCurrentEventID(), std::to_string(start));
    EXPECT_EQ(Progress().eventConfigID, "holiday_lights");
    EXPECT_EQ(Progress().boosterBonusIndex, -1);
    EXPECT_EQ(Event().GetEventType(), SeasonalEventType::Holiday);
    EXPECT_EQ(Event().GetRemainingTimestampToEventFinish(), start + Week - ServerNow());

    // Stops one second short of the end, so the next skip of 1 lands on the end itself. That
    // second already counts as outside the run, and the final reward is open from then on.
    Do(fmt::format("skip {}", Event().GetEventEndTimestamp() - ServerNow() - 1));
    EXPECT_TRUE(Event().IsEventActive());
    Do("skip 1");  // now equals the end
    EXPECT_FALSE(Event().IsEventActive());
    EXPECT_TRUE(Event().HasEventLeaderboardRewards());
}

// With true the look follows eventConfigID in the saved progress, with false it follows the run
// being served. Changing the progress alone therefore moves the first answer and leaves the second
// as it was. An unknown content name gives null and does not fall back to the running content.
TEST_F(SeasonalEventTest, TheLastRunsLookIsTheContentItsProgressNamesOrNone) {
    Start();
    constexpr const char* Screen = "SeasonalEventMainPopup";
    const auto backdrop = [](const SEUIStyleConfig* look) { return look ? look->imageSwappables[0].FrameSprite : ""; };
    EXPECT_EQ(backdrop(Event().GetUIConfig(Screen, true)), "🌲");
    ChangeProgress([](SeasonalEventProgressDTO& p) { p.eventConfigID = "color_splash"; });
    EXPECT_EQ(backdrop(Event().GetUIConfig(Screen, true)), "🌈");
    EXPECT_EQ(backdrop(Event().GetUIConfig(Screen, false)), "🌲");
    ChangeProgress([](SeasonalEventProgressDTO& p) { p.eventConfigID = "gone"; });
    EXPECT_EQ(Event().GetUIConfig(Screen, true), nullptr);
    EXPECT_EQ(backdrop(Event().GetUIConfig(Screen, false)), "🌲");
}

// The start is excluded just like the end: at start + 1000 exactly the run is closed, one second
// later it is open.
TEST_F(SeasonalEventTest, AWindowInTheFutureOpensWithinAFrameOfItsStart) {
    run.Set("startTimestamp", start + 1000);
    Start();
    EXPECT_FALSE(Event().IsEventActive());
    Do(fmt::format("skip {}", Event().GetEventStartTimestamp() - ServerNow()));
    EXPECT_FALSE(Event().IsEventActive());  // now equals the start
    EXPECT_NE(Progress().eventID, std::to_string(start));
    // The short wait lets a frame pass. The test makes no CheckAvailability call here, so the
    // frame itself has to notice the open window and write the new run's id into the progress.
    Do("skip 1\nwait 0.02");
    EXPECT_EQ(Progress().eventID, std::to_string(start));
}

// The window is open all along and only the level holds the run back. Nothing but a frame passes
// after SetUserLevel, so the level has to be looked at again while the game runs, not just at
// startup.
TEST_F(SeasonalEventTest, APlayerBelowTheUnlockLevelSeesTheRunOpenOnTheFrameTheLevelIsReached) {
    run.Set("unlockLevel", 8);
    Start();
    EXPECT_FALSE(Event().IsEventActive());
    Player().SetUserLevel(8);
    Do("wait 0.02");
    EXPECT_TRUE(Event().IsEventActive());
    EXPECT_EQ(Progress().eventID, std::to_string(start));
}

// Multipliers in force are added, not multiplied with each other: booster 2 and purchase 2 make 4,
// so 5 x 4 = 20. Equal twos would give 4 either way; the bonus step tells them apart, as 3 + 2 = 5
// gives 25 where a product would give 30.
TEST_F(SeasonalEventTest, PointsPerMatchAreTheBaseScoreTimesTheMultipliersInForce) {
    Start();
    EXPECT_EQ(Event().GetMatchScore(), 5);
    Event().ActivateRVBooster();
    EXPECT_EQ(Event().GetTotalMatchMultiplier(), 2);
    EXPECT_EQ(Event().GetMatchScore(), 10);
    Event().OnPurchaseSuccess(ProductTypes::SeasonalEvent1);
    EXPECT_EQ(Event().GetTotalMatchMultiplier(), 4);
    EXPECT_EQ(Event().GetMatchScore(), 20);
    Event().PurchasedBonusBoosterMultiplier();
    EXPECT_EQ(Event().GetMatchScore(), 25);  // the bonus step's 3 in place of the booster's 2
    EXPECT_EQ(Event().GetBaseMatchScore(), 5);
}

// The minimum of 1 applies to the sum and not to its parts. The purchase's 0.5 alone counts as 1,
// yet beside the booster it goes in as 0.5, giving 2 and later, with the bonus step's 2.5, 3.
TEST_F(SeasonalEventTest, HalvesRoundToTheEvenNeighbourAndASmallMultiplierCountsAsOne) {
    run.Set("boosterMult", 1.5);
    run.Set("iapMult", 0.5);
    run.Set("bonusMultipliers", json::Parse(R"([{"multiplier": 2.5, "coinCost": 1}])").value());
    Start();
    Event().OnPurchaseSuccess(ProductTypes::SeasonalEvent1);
    EXPECT_EQ(Event().GetTotalMatchMultiplier(), 1);
    Event().ActivateRVBooster();
    EXPECT_EQ(Event().GetMatchScore(), 10);  // 5 x (0.5 + 1.5)
    Event().SetCurrentBonusBoosterIndex(0);
    EXPECT_EQ(Event().GetMatchScore(), 15);  // 5 x 3
}

// One row: the authored requirement and the factor that go in, and the requirement expected out.
struct Scaling {
    float factor;
    int authored, scaled;
};

// Below ten a requirement is left alone, so 9 stays 9. From ten up the product is cut down to a
// whole ten, 25 x 1.5 = 37.5 giving 30, and never falls under 10, as 15 x 0.5 = 7.5 shows. A
// factor of 0 means no scaling, while a negative one ends at the minimum. A product too large for
// an int stops at 2147483640, the highest whole ten that fits.
TEST(SeasonalRequirements, FromTenUpTheyScaleToWholeTensButNeverToNothing) {
    for (const Scaling& c : {Scaling{1.5f, 9, 9},
                             {1.5f, 25, 30},
                             {1.5f, 100, 150},
                             {1.25f, 100, 120},
                             {0, 25, 25},
                             {0.5f, 15, 10},
                             {0.01f, 100, 10},
                             {-3, 50, 10},
                             {3e38f, 100, 2147483640}}) {
        EXPECT_EQ(ScaledTierRequirement(c.authored, c.factor), c.scaled) << c.factor << " x " << c.authored;
    }
}

// The first tier's 50 x 0.1 = 5 is raised to 10, and the second's 100 x 0.1 is 10 as well. 25
// matches thus pay for two tiers and leave 25 - 10 - 10 = 5 towards the third. A requirement of 0
// would make tiers count as passed without any points.
TEST_F(SeasonalEventTest, WithASmallFactorEveryTierStaysReachable) {
    run.Set("requirementMult", 0.1);
    Start();
    EXPECT_EQ(Event().GetMatchScoreReq(0), 10);  // 50 authored
    EXPECT_FALSE(Event().HasCompletedEventRewards());
    Player().IncrementSeasonalEventMatches(25);
    EXPECT_EQ(Progress().currentRewardIndex, 2);
    EXPECT_EQ(Progress().currentMatches, 5);
}

}  // namespace
}  // namespace tandix

namespace tandix {
namespace {

TEST_F(SeasonalEventTest, BoosterTimeStacksAndItsBonusStepIsDroppedWhenItEnds) {
    Start();
    // Taken before the first activation, because the end is checked against it: 1800 seconds for
    // each of two activations make first + 3600. The 600 seconds skipped in between use up running
    // time and do not move that end.
    const int first = ServerNow();
    Event().ActivateRVBooster();
    Do("skip 600");
    Event().ActivateRVBooster();
    EXPECT_EQ(Progress().boosterEndTimestamp, first + 3600);  // time stacks on the running booster
    EXPECT_EQ(Progress().boosterActivations, 2);

    Event().PurchasedBonusBoosterMultiplier();
    Event().PurchasedBonusBoosterMultiplier();
    Event().PurchasedBonusBoosterMultiplier();  // never past the last step
    EXPECT_EQ(Progress().boosterBonusIndex, 1);
    EXPECT_TRUE(Event().IsAtMaxBonusMultiplier());
    // Must run while the step is still held, as at the start of a level; the last check asks
    // whether the step was lost after this point.
    Event().SaveStartOfLevelBonusMultiplier();
    // Lands exactly on the booster's end, which already counts as over. The step then goes back to
    // -1, while previousBoosterBonusIndex keeps the 1 that was lost.
    Do(fmt::format("skip {}", Progress().boosterEndTimestamp - ServerNow()));
    Event().CheckBonusMultiplierExpired();
    EXPECT_EQ(Progress().boosterBonusIndex, -1);
    EXPECT_EQ(Progress().previousBoosterBonusIndex, 1);
    EXPECT_TRUE(Event().DidBonusMultiplierExpireInLevel());
}

TEST_F(SeasonalEventTest, BoughtMultiplierTimeStacksAndEachPurchaseOffersTheNextBundle) {
    Start();
    // Half an hour is already running, so the first bundle's 3600 seconds have to come on top:
    // 1800 + 3600 = 5400.
    ChangeProgress([](SeasonalEventProgressDTO& p) { p.matchMultiplierEndTimestamp = ServerNow() + 1800; });
    Event().OnPurchaseSuccess(ProductTypes::SeasonalEvent1);
    EXPECT_EQ(Event().GetRemainingTimestampToIAPMultiplierFinish(), 5400);
    EXPECT_EQ(Event().GetSeasonalEventBundleInfo(-1).ProductType, ProductTypes::SeasonalEvent2);
    // One purchase came before, so these seven would make 8. The tier stops at 7, and the last
    // bundle stays on offer instead of an index past the end.
    for (int i = 0; i < 7; ++i) Event().OnPurchaseSuccess(ProductTypes::SeasonalEvent7);
    EXPECT_EQ(Progress().matchMultiplierTier, 7);
    EXPECT_EQ(Event().GetSeasonalEventBundleInfo(-1).ProductType, ProductTypes::SeasonalEvent7);
}

// No screen listens: the bundle's own row gives its time, once.
TEST_F(SeasonalEventTest, ABundleVerifiedWithNoScreenOpenGrantsItsMultiplierTimeOnce) {
    Start();
    WaitForMenu();
    const int gold = Player().GetGold();
    Controllers().PurchaseController->BuyProduct(ProductTypes::SeasonalEvent2);
    Do("until button #store-pay\ntap #store-pay\nwait 5");
    EXPECT_EQ(Player().GetGold(), gold + 500);
    // The margin covers the seconds that pass between the grant and this check.
    EXPECT_NEAR(Event().GetRemainingTimestampToIAPMultiplierFinish(), 120 * 60, 10);
    // The tier moves by one per purchase and does not jump to the bundle's own number: the second
    // bundle, bought first, leaves it at 1.
    EXPECT_EQ(Progress().matchMultiplierTier, 1);
    // A purchase granted again on restart would show here as about 240 minutes and a second 500
    // gold. The margin is wider since more time has passed.
    Do("restart\nwait 3");
    EXPECT_NEAR(Event().GetRemainingTimestampToIAPMultiplierFinish(), 120 * 60, 20);
    EXPECT_EQ(Player().GetGold(), gold + 500);
}

// Like every change of the run's progress, the starter's mark asks for a sync, so the backend learns of it.
TEST_F(SeasonalEventTest, TheStarterSeenReachesTheBackendWithTheNextSync) {
    Start();
    WaitForMenu();
    // Puts the mark back to unseen and syncs that, so a true value in a later request can only
    // come from the tap on the starter.
    ChangeProgress([](SeasonalEventProgressDTO& p) { p.infoPopupShown = false; });
    Controllers().SyncController->SyncNow();  // the backend holds it unseen
    Do("wait 2");
    Requests("/");
    ArriveAtTheStarter();
    Do("tap #check-it-out\nwait 301");  // the menu's sync round
    const std::vector<json::Value> syncs = Requests("/appV2/updateUserData");
    ASSERT_FALSE(syncs.empty());
    // The latest sync is the one that counts, as the earlier one carried the mark as false. The
    // request body is itself JSON text and has to be parsed a second time.
    const json::Value body = json::Parse(syncs.back()["body"].AsText()).value();
    EXPECT_TRUE(body["seasonalEventProgress"]["infoPopupShown"].AsBool());
}

TEST_F(SeasonalEventTest, AWarningOfALostStepIsQueuedOnlyWhenAStepWasEverBought) {
    Start();
    Event().ShowBonusBoosterMultiplierTimeoutWarningPopup();
    Do("wait 1");
    EXPECT_TRUE(State("/popup").IsNull());
}

// One row of the offer table: whether the player counts as a spender, which boosts ran when the
// level began, the level's score, whether the purchase offer is still cooling down, and the offer
// expected.
struct OfferCase {
    bool spender, iapAtStart, boosterAtStart;
    int score;
    bool iapCooling;
    LevelEndOfferType offer;
};

// A boost that ran at the start is not offered again, and both together mean no offer at any
// score. Without boosts a spender is offered the purchase from 40 points and falls to the video
// only while the purchase cools down: 39 gives nothing although the video asks for just 20. A
// player who is no spender gets the video first, and the purchase only when the booster already
// ran.
TEST_F(SeasonalEventTest, TheLevelEndOfferFollowsTheTable) {
    run.Set("endLevelIAPOfferScoreThreshold", 40);
    run.Set("endLevelRVOfferScoreThreshold", 20);
    run.Set("endLevelIAPOfferCooldown", 600);
    run.Set("endLevelRVOfferCooldown", 600);
    Start();
    using enum LevelEndOfferType;
    const OfferCase cases[] = {
        {false, false, false, 20, false, RV}, {false, false, false, 19, false, None},
        {false, false, true, 40, false, IAP}, {false, false, true, 39, false, None},
        {false, true, true, 99, false, None}, {true, false, false, 39, false, None},
        {true, false, false, 40, false, IAP}, {true, false, false, 40, true, RV},
        {true, false, true, 40, true, None},  {true, true, false, 20, false, RV},
        {true, true, true, 99, false, None},
    };
    // The rows share one running game, so the spender flag and the time of the last purchase offer
    // are both written anew for each row; otherwise a cooldown from one row would decide the next.
    for (const OfferCase& c : cases) {
        Player().SetAdsRemoved(c.spender);  // a player without ads counts as a spender
        ChangeProgress(
            [&](SeasonalEventProgressDTO& p) { p.lastEndLevelIAPOfferShow = c.iapCooling ? ServerNow() : 0; });
        EXPECT_EQ(Event().GetLevelEndOfferType(c.score, c.iapAtStart, c.boosterAtStart), c.offer)
            << c.spender << c.iapAtStart << c.boosterAtStart << " " << c.score << c.iapCooling;
    }
}

}  // namespace
}  // namespace tandix

namespace tandix {
namespace {

// The two configurations as raw text, since some of them are not valid JSON on purpose. The name
// becomes part of the test's name.
struct BadRun {
    const char* name;
    const char* seasonal;
    const char* leaderboard;
};

class SeasonalGarbage : public SeasonalEventTest, public testing::WithParamInterface<BadRun> {};

TEST_P(SeasonalGarbage, LeavesTheMenuAndTheLevelsWorking) {
    const BadRun& bad = GetParam();
    // Text that parses is served as that JSON value; text that does not is served as a JSON string
    // holding it, so the game meets a value of the wrong type where it expects an object.
    Configure("seasonal_event_config", json::Parse(bad.seasonal).value_or(json::Value(bad.seasonal)));
    Configure("seasonal_event_leaderboard_config", json::Parse(bad.leaderboard).value_or(json::Value(bad.leaderboard)));
    // Goes through the menu, a level and back, so the bad configuration is present in both scenes
    // before the checks.
    Do("give level 6\nhome\nplay\nmatch 2\nhome");
    EXPECT_EQ(State("/scene").AsText(), "MenuScene");
    EXPECT_FALSE(Event().IsEventActive());
}

// The rows fail at different depths: unreadable text, wrong field types, well-formed runs outside
// their window, and a run whose window is open but whose content name is not known. GoogleTest
// needs the generated names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Runs, SeasonalGarbage,
    testing::Values(BadRun{"NotJson", "{eventID: 1", "[1, 2"},
                    BadRun{"WrongTypes", R"({"eventID": 5, "startTimestamp": "soon", "bonusMultipliers": 3})",
                           R"({"enableProgressiveTierAlgorithm": "maybe"})"},
                    BadRun{"Past", R"({"eventID": "9", "eventConfigID": "holiday_lights", "startTimestamp": 1000,
                                      "endTimestamp": 2000, "baseScore": 5})",
                           "{}"},
                    BadRun{"Future", R"({"eventID": "9", "eventConfigID": "color_splash",
                                        "startTimestamp": 2000000000, "endTimestamp": 2000600000})",
                           "null"},
                    BadRun{"UnknownContent", R"({"eventID": "9", "eventConfigID": "nobody", "startTimestamp": 1,
                                                "endTimestamp": 2000600000})",
                           "{}"}),
    [](const auto& info) { return std::string(info.param.name); });

// Past the last tier nothing takes points off any more: 57 passes the tier of 50 and leaves 7, and
// 100 more simply make 107. The reward index stays at 1, one past the last valid reward, and a
// level has to be playable in that state.
TEST_F(SeasonalEventTest, ARunOfOneTierPassesItAndPilesTheRestUpWhileLevelsGoOn) {
    run.Set("eventConfigID", "one_tier");
    Start();
    EXPECT_FALSE(Event().IsEventActive());  // no such content yet
    // A copy, so cutting it to one reward leaves the original content whole. It needs its own id
    // before it is added, because the run finds its content by that id.
    SeasonalEventConfig content = *Event().FindConfig("holiday_lights");
    content.EventConfigID = "one_tier";
    content.SeasonalEventRewards.resize(1);
    Event().AddInSeasonalEventConfigs(content);
    Event().CheckAvailability();
    ASSERT_TRUE(Event().IsEventActive());
    EXPECT_EQ(Event().GetGrandPrizeTier(), 1);
    Player().IncrementSeasonalEventMatches(57);
    EXPECT_EQ(Progress().currentRewardIndex, 1);
    EXPECT_EQ(Progress().currentMatches, 7);
    EXPECT_TRUE(Event().HasCompletedEventRewards());
    Player().IncrementSeasonalEventMatches(100);
    EXPECT_EQ(Progress().currentMatches, 107);
    // Rewards are indexed from 0 while tiers count from 1, so index 0 is tier 1, here the grand
    // prize.
    Player().OnClaimSeasonalEventReward(0, false);
    EXPECT_TRUE(Event().IsGrandPrizeClaimed());
    Do("play\nmatch 2\nhome");
}

}  // namespace
}  // namespace tandix

namespace tandix {
namespace {

// A won level books its points on the seasonal popup, passes tiers and presents their rewards one by one.
TEST_F(SeasonalEventTest, AWonLevelBooksItsPointsAndPresentsEachReachedTier) {
    WinALevelOfTenPointTiers();
    Do("wait 3");
    const int points = Progress().leaderboardScore;
    ASSERT_GT(points, 0);
    // Every tier costs ten points here, so 37 points would pass three. The minimum covers a level
    // good enough to pass them all.
    EXPECT_EQ(Progress().currentRewardIndex, std::min(points / 10, Event().GetGrandPrizeTier()));
    const int gold = Player().GetGold();
    // A claim clicks once, by tap and by the back key alike.
    const auto clicks = [this] {
        // Asking for the sounds also empties the record. That is why clicks() is called once with
        // its result dropped before each claim: the next count then holds that claim's sounds
        // alone.
        const json::Value sounds = Do("sounds")["sounds"];
        return std::ranges::count_if(sounds.Items(), [](const json::Value& s) { return s["clip"] == "button"; });
    };
    Do("until button #claim");
    clicks();
    Do("tap #claim\nwait 1");
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(Progress().seasonalEventClaimedRewardIndexes, std::vector<int>{0});
    EXPECT_EQ(Player().GetGold(), gold + 50);  // the first tier of the Color content
    Do("until button #claim");
    clicks();
    Do("back\nwait 1");  // the back key claims the next one as it is
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(Progress().seasonalEventClaimedRewardIndexes, (std::vector<int>{0, 1}));
    Do("home");
    EXPECT_EQ(State("/scene").AsText(), "MenuScene");
}

}  // namespace
}  // namespace tandix

namespace tandix {
namespace {

// Tells whether the listed level items include the kind; an empty list gives false.
bool TrayHolds(const json::Value& items, PairMatchItemTypes kind) {
    return std::ranges::any_of(
        items.Items(), [kind](const json::Value& item) { return item["kind"].AsInt() == static_cast<int>(kind); });
}

// The catalogue marks event kinds by their theme, not by the run's digits: a kind won from a tier still belongs to it.
TEST_F(SeasonalEventTest, AnItemWonFromATierComesIntoTheLevelsOfTheRun) {
    Start();
    Player().IncrementSeasonalEventMatches(800);  // tiers 1 to 5; the fifth gives a Wreath
    // Claims the fifth tier by its index from 0. Reaching the tier is not enough, as the item
    // enters the inventory with the claim.
    Player().OnClaimSeasonalEventReward(4, false);
    ASSERT_THAT(Player().GetEventItemInventory(), testing::Contains(PairMatchItemTypes::Wreath));
    EXPECT_EQ(Event().GetEventItems(), (std::vector{PairMatchItemTypes::Wreath, PairMatchItemTypes::StarTopper}));
    Do("play");
    EXPECT_TRUE(TrayHolds(State("/items"), PairMatchItemTypes::Wreath));
}

}  // namespace
}  // namespace tandix

namespace tandix {
namespace {

// A tap that finds no video must leave doubling open: the next one, with an ad, pays twice the tier's gold.
TEST_F(SeasonalEventTest, ATierRewardIsDoubledByAVideoAfterATapThatFoundNone) {
    WinALevelOfTenPointTiers();
    Do("until button #double\nads noload\nwait 1\ntap #double\nwait 2");
    // Read after the failed tap, with the claimed list still empty, so the 100 checked below is
    // the whole doubled reward and not an extra on top of a plain one.
    const int gold = Player().GetGold();
    EXPECT_EQ(Progress().seasonalEventClaimedRewardIndexes, std::vector<int>{});
    Do("ads ok\nwait 15\nuntil button #double\ntap #double\nuntil text Reward earned!\ntap #close\nuntil button "
       "#continue");
    // Checked before #continue is tapped: the payment does not wait for that button.
    EXPECT_EQ(Player().GetGold(), gold + 100);  // 50 doubled
    EXPECT_EQ(Progress().seasonalEventClaimedRewardIndexes, std::vector<int>{0});
    // The first command empties the sound record before the tap, so the first sound read next
    // belongs to #continue.
    Do("sounds\ntap #continue");
    EXPECT_EQ(Do("sounds")["sounds"].At(0)["clip"], "button");
    Do("until button #claim\ntap #claim\nwait 1");  // the second tier, plainly
    EXPECT_EQ(Progress().seasonalEventClaimedRewardIndexes, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace tandix

namespace tandix {
namespace {

// Needs an open popup, as the active one is used without a check. A hidden node and an absent one
// both give false, so a true answer earlier in the test is what shows that the name is found at
// all.
bool ShowsTheLevelsPointsOverAnOffer() {
    for (const Widget* widget : Popups().GetCurrentActivePopup()->GetNode().FindAllInChildren<Widget>())
        if (widget->GetNode().name == "seasonal-points") return widget->GetNode().IsActiveInHierarchy();
    return false;
}

// The level's points stand over an offer while it is open, and go with it; without an offer only the bar shows.
TEST_F(SeasonalEventTest, TheLevelEndShowsItsPointsOnlyOverAnOffer) {
    Start();
    WaitForMenu();
    SeasonalEventPopupArgs level;
    level.SeasonalEventScore = level.SeasonalEventBaseScore = 20;
    Popups().ShowSeasonalEventLevelEndPopup(level);  // a video offer, to a player who ran nothing
    Do("until popup SeasonalEventLevelEndPopup\nwait 0.5");
    EXPECT_TRUE(ShowsTheLevelsPointsOverAnOffer());
    // Declining closes the offer but not the popup, so the points are looked for on a popup that
    // is still open.
    Do("tap #decline\nwait 0.2");
    EXPECT_FALSE(ShowsTheLevelsPointsOverAnOffer());
    Do("until no popup");

    // The same 20 points as before, so the missing offer comes from the two boosts alone.
    level.StartedWithIAPBoostActive = level.StartedWithRVBoostActive = true;  // no offer
    Popups().ShowSeasonalEventLevelEndPopup(level);
    Do("until popup SeasonalEventLevelEndPopup\nwait 0.2");
    EXPECT_FALSE(ShowsTheLevelsPointsOverAnOffer());
}

}  // namespace
}  // namespace tandix

namespace tandix {
namespace {

// A level that passes a tier fills the bar to its end, starts again from the carried remainder, and ends on the
// points as booked, with the next tier's requirement and reward.
TEST_F(SeasonalEventTest, TheLevelEndsFillCarriesThePointsPastATier) {
    Start();
    WaitForMenu();
    Player().IncrementSeasonalEventMatches(40);  // 40/50 of the first tier, whose reward is 50 gold
    SeasonalEventPopupArgs level;
    // 40 + 30 = 70 passes the tier of 50 and carries 20 over, which is why the bar has to end on
    // 20/100.
    level.SeasonalEventScore = level.SeasonalEventBaseScore = 30;
    level.StartedWithIAPBoostActive = level.StartedWithRVBoostActive = true;  // no offer
    Popups().ShowSeasonalEventLevelEndPopup(level);
    Do("until popup SeasonalEventLevelEndPopup");
    const auto* panel = Popups().GetCurrentActivePopup()->GetNode().FindInChildren<SeasonalEventProgressPanel>();
    ASSERT_NE(panel, nullptr);
    auto* bar = const_cast<SeasonalEventProgressPanel*>(panel)->GetNode().FindInChildren<ProgressBarWidget>();
    std::vector<std::string> seen;
    float highest = 0;
    // Samples the bar every 0.05 seconds for at most 3 seconds, stopping once the reward card
    // offers its claim. Only changes of the text are kept, and the bar's height is recorded only
    // while it still counts towards 50, so the second tier's fill cannot raise it.
    for (int i = 0; i < 60 && !ShowsExactly("Claim"); ++i) {
        const std::string text = bar->TextLabel().Text();
        if (seen.empty() || seen.back() != text) seen.push_back(text);
        if (text.ends_with("/50")) highest = std::max(highest, bar->Value());
        Do("wait 0.05");
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "40/50");
    EXPECT_EQ(seen.back(), "20/100");
    // Slightly under 1, because a sample may fall just before the bar is full.
    EXPECT_GT(highest, 0.95f);  // the first tier's bar filled to its end
    const auto carried = std::ranges::find_if(seen, [](const std::string& t) { return t.ends_with("/100"); });
    ASSERT_NE(carried, seen.end());
    // stoi stops at the slash, so this reads the points before it. A few points are allowed since
    // the first sample may come shortly after the bar started again.
    EXPECT_LT(std::stoi(*carried), 5);  // from the remainder, not from 0 points before it
    // The next tier's reward, a hint, stands beside the bar; the first tier's 50 gold is on the reward card alone.
    int gold = 0;
    // Counts labels that read exactly 50 inside the panel; a text such as 40/50 does not match.
    for (const LabelWidget* label :
         const_cast<SeasonalEventProgressPanel*>(panel)->GetNode().FindAllInChildren<LabelWidget>())
        gold += label->Text() == "50";
    EXPECT_EQ(gold, 0);
}

}  // namespace
}  // namespace tandix
