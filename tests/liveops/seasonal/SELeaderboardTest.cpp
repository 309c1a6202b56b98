#include "SeasonalEventTest.h"
#include "player/network/wire/RankingRecords.h"
#include "player/profile/ProfileController.h"

namespace tandix {
namespace {

/// Tiers best first with (top %, targets at 0, 24 and 48 hours).
class SELeaderboardTest : public SeasonalEventTest {
protected:
    void StartWithTiers() {
        Start();
        SeasonalEventConfig content = *Event().FindConfig("holiday_lights");
        ASSERT_TRUE(
            content.ReadLeaderboardTable("a\nb\nc\nRank\t0\t24\t48\n"
                                         "Top 1%\t100\t300\t1000\n"
                                         "Top 5%\t50\t200\t500\n"
                                         "Top 10%\t20\t100\t200\n",
                                         {}));
        content.EventConfigID = "three_tiers";
        Event().AddInSeasonalEventConfigs(content);
        ChangeProgress([](SeasonalEventProgressDTO& p) { p.eventConfigID = "three_tiers"; });
    }
    void SetScore(int score) {
        ChangeProgress([score](SeasonalEventProgressDTO& p) { p.leaderboardScore = score; });
    }
};

TEST_F(SELeaderboardTest, TheFinalTierBlendsTheTwoHourColumnsAroundTheRunsLength) {
    StartWithTiers();
    struct Case {
        int hours, score;
        int tier;  // 0 for none
    };
    // Tier 1's targets: 100, 300, 1000 at 0, 24, 48 hours.
    for (const Case& c : {Case{12, 200, 1},
                          {12, 199, 2},
                          {36, 650, 1},
                          {36, 649, 2},
                          {60, 1000, 1},
                          {60, 999, 2},
                          {6, 150, 1},
                          {6, 149, 2}}) {
        ChangeProgress([&](SeasonalEventProgressDTO& p) {
            p.eventDurationHours = c.hours;
            p.leaderboardScore = c.score;
        });
        const SELeaderboardTier* tier = Leaderboard().GetLeaderboardTierWithProgressionLerp();
        EXPECT_EQ(tier ? tier->tier : 0, c.tier) << c.hours << " h, " << c.score;
    }
    // The exact method judges at the last column reached; 0 hours gives nothing.
    ChangeProgress([](SeasonalEventProgressDTO& p) {
        p.eventDurationHours = 30;
        p.leaderboardScore = 300;
    });
    EXPECT_EQ(Leaderboard().GetLeaderboardTierByExactRequirements()->tier, 1);
    ChangeProgress([](SeasonalEventProgressDTO& p) { p.eventDurationHours = 0; });
    EXPECT_EQ(Leaderboard().GetLeaderboardTierByExactRequirements(), nullptr);
}

// The shared tier map is built from the running content at the first question, so this test asks through it last.
TEST_F(SELeaderboardTest, TheShownShareSlidesTowardTheNextTierWithoutReachingIt) {
    StartWithTiers();
    const SELeaderboardTier* best = Leaderboard().GetLeaderboardTier(1);
    ASSERT_NE(best, nullptr);
    const int top = static_cast<int>(best->targetRequirements.back().leaderboardScore);
    const int second =
        static_cast<int>(Leaderboard().GetLeaderboardTier(2)->targetRequirements.back().leaderboardScore);
    Do(fmt::format("skip {}", Event().GetEventEndTimestamp() + 10 - ServerNow()));  // all 168 hours
    SetScore(top);
    EXPECT_EQ(Leaderboard().GetPercentToDisplay(), 1);
    EXPECT_EQ(Leaderboard().GetTierAchieved(), 1);
    SetScore(top - 1);
    EXPECT_EQ(Leaderboard().GetPercentToDisplay(), 2);  // 1.00... rounds to tier 1's own figure
    SetScore(second);
    EXPECT_EQ(Leaderboard().GetPercentToDisplay(), 5);
    EXPECT_EQ(Leaderboard().GetTierAchieved(), 2);
    EXPECT_EQ(Leaderboard().GetProgressInTier(1), 0);
    EXPECT_EQ(Leaderboard().GetProgressInTier(2), 0.5f);
    EXPECT_EQ(Leaderboard().GetProgressInTier(3), 1);
    SetScore(0);
    EXPECT_EQ(Leaderboard().GetPercentToDisplay(), 100);
    EXPECT_EQ(Leaderboard().GetTierAchieved(), -1);
}

TEST_F(SELeaderboardTest, AStickerRewardIsPaidOnlyOnceTheBackendSaysSoAndARepeatIsNotRefused) {
    Start();
    WaitForMenu();
    ChangeProgress([](SeasonalEventProgressDTO& p) { p.leaderboardScore = 100000; });  // the top tier
    const std::string run = Progress().eventID;
    const SeasonalEventReward reward = *Event().GetLeaderboardTiers().front().reward;  // a crown, 3000 gold, boosters
    const int gold = Player().GetGold();
    Controllers().ProfileController->GetStickers(true);
    std::vector<bool> outcomes;
    const Callback<bool> note{Unowned, [&](bool ok) { outcomes.push_back(ok); }};

    Do("fault //app/claimLeaderboard 500");
    Leaderboard().ClaimLeaderboardReward(run, reward, note);
    Do("wait 2");
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(Player().GetGold(), gold);

    Do("fault //app/claimLeaderboard off");
    Leaderboard().ClaimLeaderboardReward(run, reward, note);
    Do("wait 2");
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    EXPECT_EQ(Player().GetGold(), gold + 3000);
    ASSERT_EQ(Player().GetUnMintedStickers().size(), 2u);
    EXPECT_EQ(Player().GetUnMintedStickers()[0].amount, 1);
    // The profile's list, built before, shows the won sticker at once, and the player may wear it.
    std::vector<StickerConfig> stickers = Controllers().ProfileController->GetStickers(false);
    const auto crown = std::ranges::find(stickers, reward.StickerID, &StickerConfig::stickerId);
    ASSERT_NE(crown, stickers.end());
    Controllers().ProfileController->EquipSticker(&*crown);
    Do("wait 2");
    EXPECT_EQ(Player().GetProfileSticker(), reward.StickerID);

    // A client that died before it recorded the claim asks again and is answered 0, with nothing added.
    std::vector<ClaimStickerRewardResponseDTO> answers;
    Network().ClaimStickerRewardRequest(run, {reward.StickerID}, Into(answers));
    Do("wait 2");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].IsOk());
    EXPECT_EQ(answers[0].unmintedStickers[0].amount, 1);
}

TEST_F(SELeaderboardTest, ARunWithoutAFinalRewardIsDealtWithAndTheNextRunStartsClean) {
    Start();
    WaitForMenu();
    Player().IncrementSeasonalEventMatches(60);
    Event().IncrementLeaderboardScore(5);  // below every tier
    Do(fmt::format("skip {}\nwait 0.1", Event().GetEventEndTimestamp() - ServerNow() + 1));
    EXPECT_THAT(json::Write(State("/errors")), testing::HasSubstr("Failed to get leaderboard tier"));
    EXPECT_FALSE(Event().IsEventActive());
    EXPECT_TRUE(Progress().leaderboardRewardsClaimed);
    EXPECT_FALSE(Event().HasEventLeaderboardRewards());

    // The next run, a week on, with a new id: everything starts afresh.
    run.Set("eventID", std::to_string(start + Week));
    run.Set("startTimestamp", start + Week);
    run.Set("endTimestamp", start + 2 * Week);
    Configure("seasonal_event_config", run);
    Do("restart\nuntil scene MenuScene\nwait 2");
    ASSERT_TRUE(Event().IsEventActive());
    EXPECT_EQ(Progress().eventID, std::to_string(start + Week));
    EXPECT_EQ(Progress().currentMatches, 0);
    EXPECT_EQ(Progress().currentRewardIndex, 0);
    EXPECT_EQ(Progress().leaderboardScore, 0);
    EXPECT_FALSE(Progress().leaderboardRewardsClaimed);
}

TEST_F(SeasonalEventTest, AnOpenFinalRewardKeepsTheNextRunClosed) {
    Start();
    Event().IncrementLeaderboardScore(100000);
    ChangeProgress([this](SeasonalEventProgressDTO& p) { p.eventID = std::to_string(start - Week); });
    Event().CheckAvailability();
    EXPECT_TRUE(Event().HasEventLeaderboardRewards());
    EXPECT_FALSE(Event().IsEventActive());
}

}  // namespace
}  // namespace tandix

namespace tandix {
namespace {

// A run that ends while the boosters before a level are open asks for its final reward there; the level's scene takes
// that popup away unshown, and the reward is offered again back on the menu.
TEST_F(SeasonalEventTest, TheFinalRewardOfARunThatEndedOnTheBoostersIsOfferedAfterTheLevel) {
    Start();
    WaitForMenu();
    ChangeProgress([](SeasonalEventProgressDTO& p) { p.leaderboardScore = 100000; });  // the top tier: 3000 gold
    Do("give lives 5\ntap #play\nuntil popup PreLevelPowerUpPopup");
    Do(fmt::format("skip {}\nwait 1", Event().GetEventEndTimestamp() - ServerNow() + 1));
    const int gold = Player().GetGold();
    Do("tap #play\nuntil scene GameplayScene\nwait 2\nhome");
    for (int arrivals = 0; arrivals < 3 && !Progress().leaderboardRewardsClaimed; ++arrivals) {
        if (State("/popup").AsText() == "SeasonalEventRewardPopup") {
            Do("until button #claim\ntap #claim\nuntil no popup");
        } else {
            Event().CheckAvailability();
            Do("wait 2");
        }
    }
    EXPECT_EQ(Player().GetGold(), gold + 3000);
    EXPECT_TRUE(Progress().leaderboardRewardsClaimed);
}

// On the reward popup: a refusal offers "Retry" and "Try Later", and the retry pays once.
TEST_F(SeasonalEventTest, TheRunsFinalRewardIsClaimedByTouchAfterARefusal) {
    Start();
    WaitForMenu();
    ChangeProgress([](SeasonalEventProgressDTO& p) { p.leaderboardScore = 100000; });  // the top tier: 3000 gold
    Do(fmt::format("skip {}\nuntil popup SeasonalEventRewardPopup", Event().GetEventEndTimestamp() - ServerNow() + 1));
    const int gold = Player().GetGold();
    EXPECT_TRUE(ShowsExactly("Top 1%"));
    Do("fault //app/claimLeaderboard 500\nuntil button #claim\ntap #claim\nuntil button #later");
    EXPECT_TRUE(Shows("Retry"));
    EXPECT_EQ(Player().GetGold(), gold);
    EXPECT_TRUE(Event().HasEventLeaderboardRewards());
    Do("fault //app/claimLeaderboard off\ntap #claim\nuntil no popup");
    EXPECT_EQ(Player().GetGold(), gold + 3000);
    EXPECT_TRUE(Progress().leaderboardRewardsClaimed);
    EXPECT_FALSE(Event().HasEventLeaderboardRewards());
}

}  // namespace
}  // namespace tandix
