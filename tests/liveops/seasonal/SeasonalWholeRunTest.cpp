// One run from its first day to the next run, played through the screens as a player would, with the clock moved
// on where a player would wait.

#include "SeasonalEventTest.h"
#include "ads/AdvertisementController.h"
#include "drive/Level.h"
#include "gameplay/scene/GamePlaySceneController.h"

namespace tandix {
namespace {

int RewardGold(const SeasonalEventReward& reward) {
    int gold = reward.GoldRewardAmount;
    for (const SeasonalEventRewardBase& extra : reward.additionalRewards) gold += extra.GoldRewardAmount;
    return gold;
}

class SeasonalWholeRun : public SeasonalEventTest {
protected:
    SeasonalWholeRun() {
        run.Set("useRV", true);
        run.Set("baseScore", 5000);  // enough for the leaderboard's top tier in one level
        run.Set("endLevelRVOfferScoreThreshold", 100000000);
        run.Set("endLevelIAPOfferScoreThreshold", 100000000);
    }

    void OpenTheEventPopup() { Do("tap #seasonal-event\nuntil popup SeasonalEventMainPopup\nwait 0.5"); }

    bool Has(const std::string& button) {
        const json::Value buttons = State("/buttons");
        return std::ranges::any_of(buttons.Items(), [&](const json::Value& b) { return b["name"].AsText() == button; });
    }
};

TEST_F(SeasonalWholeRun, FromTheBoosterAndTheBundlesThroughTheTiersToTheFinalRewardAndTheNextRun) {
    Start();
    WaitForMenu();
    Do("give gold 1000");
    int gold = Player().GetGold();

    // The booster: two videos, then gold until it stands at its most.
    OpenTheEventPopup();
    for (int video = 1; video <= 2; ++video)
        Do("until button #booster-video\ntap #booster-video\nuntil text Reward earned!\ntap #close\nwait 1");
    int goldStarts = 0;
    for (; Has("booster-gold") && goldStarts < 4; ++goldStarts) Do("tap #booster-gold\nwait 0.5");
    EXPECT_EQ(Progress().rvBoosterActivations, 2);
    EXPECT_GE(Event().GetRemainingTimestampToRVBoosterFinish(), 7200);
    EXPECT_TRUE(Has("booster-full"));
    gold -= goldStarts * 25;
    EXPECT_EQ(Player().GetGold(), gold) << goldStarts;

    // A bundle from the offer popup, reached from the event popup, cannot be verified while the popup is open; it
    // is once the popup is closed, and gives its own multiplier time once.
    Do("fault /payment/verifyPayment 500\ntap #seasonal-multiplier\nuntil popup SeasonalEventIAPOfferPopup\ntap #buy\n"
       "until button #store-pay\ntap #store-pay\nuntil text Please try again later!\ntap #close\nuntil no popup");
    EXPECT_EQ(Player().GetGold(), gold);
    EXPECT_FALSE(Event().IsIAPMultiplierPurchased());
    Do("fault /payment/verifyPayment off\nwait 5");
    gold += 200;
    EXPECT_EQ(Player().GetGold(), gold);
    EXPECT_NEAR(Event().GetRemainingTimestampToIAPMultiplierFinish(), 60 * 60, 20);

    // The next, larger bundle from the store page's tile stacks its time on the running one.
    Do("tap #tab-store\nwait 1\nuntil button #seasonal-bundle\ntap #seasonal-bundle\nuntil button #store-pay\n"
       "tap #store-pay\nwait 5\ntap #tab-home\nwait 1");
    gold += 500;
    EXPECT_EQ(Player().GetGold(), gold);
    EXPECT_NEAR(Event().GetRemainingTimestampToIAPMultiplierFinish(), (60 + 120) * 60, 30);
    EXPECT_EQ(Progress().matchMultiplierTier, 2);

    // A level: each counting match scores the base times 4, the bundle's 2 and the booster's 2.
    ASSERT_EQ(Event().GetTotalMatchMultiplier(), 4);
    Do("play\nmatch all\nuntil button #claim");
    const int points = FindLevel()->Attempt().seasonalEventScore;
    const int base = FindLevel()->Attempt().seasonalEventBaseScore;
    ASSERT_GT(base, 0);
    EXPECT_EQ(base % 5000, 0);
    EXPECT_EQ(points, 4 * base);

    // The points pass every tier; the first reward is doubled by a video, the others are claimed as they are.
    Do("wait 0.5\ntap #claim\nuntil popup SeasonalEventLevelEndPopup\nuntil button #double");
    gold = Player().GetGold();
    const int firstGold = RewardGold(*Event().GetReward(0));
    Game().WaitUntil("a video", [] { return Controllers().AdvertisementController()->IsRewardedVideoLoaded(); });
    Do("wait 1.5\ntap #double\nuntil text Reward earned!\ntap #close\nuntil button #continue");
    EXPECT_EQ(Player().GetGold(), gold + 2 * firstGold);
    Do("tap #continue\nwait 1");
    for (int cards = 0; cards < 20 && State("/popup").AsText() == "SeasonalEventLevelEndPopup"; ++cards) {
        if (!Try("tap #claim")) Do("wait 1");
        Do("wait 0.5");
    }
    EXPECT_EQ(Progress().leaderboardScore, points);
    EXPECT_EQ(Progress().currentRewardIndex, Event().GetGrandPrizeTier());
    EXPECT_EQ(Progress().seasonalEventClaimedRewardIndexes.size(),
              static_cast<std::size_t>(Event().GetGrandPrizeTier()));
    EXPECT_TRUE(Event().IsGrandPrizeClaimed());
    Do("home");

    // The run's end: the final reward is refused once, then paid once.
    Do(fmt::format("skip {}\nuntil popup SeasonalEventRewardPopup", Event().GetEventEndTimestamp() - ServerNow() + 1));
    const SELeaderboardTier* tier = Leaderboard().GetFinalLeaderboardTier();
    ASSERT_TRUE(tier && tier->reward);
    EXPECT_EQ(tier->tier, 1);
    gold = Player().GetGold();
    Do("fault //app/claimLeaderboard 500\nuntil button #claim\ntap #claim\nuntil button #later");
    EXPECT_TRUE(Shows("Retry"));
    EXPECT_EQ(Player().GetGold(), gold);
    Do("fault //app/claimLeaderboard off\ntap #claim\nuntil no popup");
    gold += RewardGold(*tier->reward);
    EXPECT_EQ(Player().GetGold(), gold);
    EXPECT_TRUE(Progress().leaderboardRewardsClaimed);

    // The next run, a week on, with a new id: it starts clean, and nothing of the last one is paid again.
    run.Set("eventID", std::to_string(start + Week));
    run.Set("startTimestamp", start + Week);
    run.Set("endTimestamp", start + 2 * Week);
    Configure("seasonal_event_config", run);
    Do("restart\nuntil scene MenuScene\nwait 3");
    ASSERT_TRUE(Event().IsEventActive());
    const SeasonalEventProgressDTO& next = Progress();
    EXPECT_EQ(next.eventID, std::to_string(start + Week));
    EXPECT_EQ(next.currentMatches, 0);
    EXPECT_EQ(next.currentRewardIndex, 0);
    EXPECT_EQ(next.leaderboardScore, 0);
    EXPECT_TRUE(next.seasonalEventClaimedRewardIndexes.empty());
    EXPECT_EQ(next.boosterEndTimestamp, 0);
    EXPECT_EQ(next.matchMultiplierEndTimestamp, 0);
    EXPECT_FALSE(next.leaderboardRewardsClaimed);
    EXPECT_EQ(Player().GetGold(), gold);
}

}  // namespace
}  // namespace tandix
