/*
 * Feeds small tab-separated tables to the seasonal config's two readers and checks the tiers they
 * build, then loads the shipped contents. The tier table fills the rewards of a run, while the
 * leaderboard table fills target scores by hour and two rewards per tier, one to display and one
 * to pay. Stickers named in a leaderboard table are looked up in a small index that the fixture
 * supplies.
 */
#include <gmock/gmock.h>

#include "liveops/seasonal/SeasonalEventConfig.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

using testing::ElementsAre;

class SeasonalTablesTest : public EngineTest {
protected:
    // Tables name a sticker by the last part of its id and in any case, so "Crown" finds the first
    // entry.
    static ProfileStickerIndex Stickers() {
        return {{{"cc.wexastudios.tnx.stickers.crown", "👑"}, {"cc.wexastudios.tnx.stickers.star", "🌟"}}};
    }
    // Keeps the list's order, so that the callers check the order of the boosters as well as their
    // kinds.
    static std::vector<PowerUpTypes> Kinds(const SeasonalEventRewardBase& reward) {
        std::vector<PowerUpTypes> kinds;
        for (const PowerUpDTO& booster : reward.PowerUpRewardList) kinds.push_back(booster.powerUpType);
        return kinds;
    }
    // Fresh for each test, but shared by the reads within one.
    SeasonalEventConfig config;
};

TEST_F(SeasonalTablesTest, LinesOfOneTierNumberAddToThatTierAndKindsAreTrimmedAndLowerCased) {
    config.ReadDataTable(
        "Tier\tPoints\tKind\tItem\tAmount\n"
        "1\t50\tcoins\t\t100\n"
        "1\t0\tlife\t\t30\n"
        "2\t80\t COINS \t\t7\n"
        "3\t120\tboosters\t\t2\n"
        "3\t0\titem\tWreath\t1\n"
        "3\t0\tgold\t\t9\n"
        "0\t5\tcoins\t\t1\n"
        "4\t9\tcoins\n");
    // Eight lines make three tiers: tier 1 takes two lines and tier 3 takes three, while tier
    // number 0 and the line that ends before its amount add nothing.
    ASSERT_EQ(config.SeasonalEventRewards.size(), 3u);
    const auto& tiers = config.SeasonalEventRewards;
    EXPECT_EQ(tiers[0].matchesRequired, 50);
    EXPECT_EQ(tiers[0].GoldRewardAmount, 100);
    ASSERT_EQ(tiers[0].additionalRewards.size(), 1u);
    EXPECT_EQ(tiers[0].additionalRewards[0].InfiniteLifeRewardMinutes, 30);
    EXPECT_EQ(tiers[1].GoldRewardAmount, 7);
    EXPECT_TRUE(tiers[1].additionalRewards.empty());
    // A tier's first line fills the reward itself, here one "boosters" line for all four kinds;
    // later lines go to its additional rewards.
    EXPECT_THAT(Kinds(tiers[2]), ElementsAre(PowerUpTypes::Hint, PowerUpTypes::Magnet, PowerUpTypes::ExtraTime,
                                             PowerUpTypes::FreezeTime));
    ASSERT_EQ(tiers[2].additionalRewards.size(), 2u);  // the item and the unknown "gold", which gives nothing
    EXPECT_TRUE(tiers[2].HasMatchItemReward());
    EXPECT_EQ(tiers[2].additionalRewards[1].GoldRewardAmount, 0);
    // The same four kinds in another order than the table's "boosters" line gives, so the two
    // lists can't be swapped.
    EXPECT_THAT(
        Kinds(SeasonalEventConfig::GetAll4PowerUpReward(2)),
        ElementsAre(PowerUpTypes::Hint, PowerUpTypes::FreezeTime, PowerUpTypes::Magnet, PowerUpTypes::ExtraTime));
}

TEST_F(SeasonalTablesTest, ALeaderboardTableGivesHoursTargetsAndTheDisplayAndRealRewards) {
    // Three lines come before the header, whose numeric cells are the hours; "remark" ends them.
    // The reward columns are counted from the last hour, so their place shifts with the number of
    // hours. The first row ends in a carriage return, which must not become part of "crown".
    const bool read = config.ReadLeaderboardTable(
        "a\nb\nc\n"
        "Rank\t0\t24\t48\tremark\n"
        "Top 1%\t100\t300\t700\t\t\t\t\tCrown\t\t\t2\tStar,crown\r\n"
        "Top 5%\t50\t0\t400\t\t\t100\t2\t\t\t500\t1\t\n"
        "Top 10%\t10\t20\t30\t\t\t100\t0\t\t\t\t\t\n"
        "Top 50%\t1\t2\t3\t\t\t\t\t\t\t\t\t\n",
        Stickers());
    ASSERT_TRUE(read);
    const auto& tiers = config.LeaderboardTiers;
    ASSERT_EQ(tiers.size(), 4u);
    // The number follows the row's place, the percentage its label: "Top 5%" in the second row is
    // tier 2.
    EXPECT_EQ(tiers[1].tier, 2);
    EXPECT_EQ(tiers[1].topPercent, 5);
    ASSERT_EQ(tiers[0].targetRequirements.size(), 3u);
    EXPECT_EQ(tiers[0].targetRequirements[2].hoursIntoEvent, 48);
    EXPECT_EQ(tiers[0].targetRequirements[2].leaderboardScore, 700);
    EXPECT_EQ(tiers[1].targetRequirements[1].leaderboardScore, 0);  // missing, met by any score

    // A sticker tier: the sticker is shown and given, with the further sticker and the display quantity.
    ASSERT_TRUE(tiers[0].reward);
    EXPECT_EQ(tiers[0].displayReward.StickerID, "cc.wexastudios.tnx.stickers.crown");
    EXPECT_EQ(tiers[0].reward->StickerID, "cc.wexastudios.tnx.stickers.crown");
    // Star and the boosters only: the crown listed again among the further stickers is not given a
    // second time.
    ASSERT_EQ(tiers[0].reward->additionalRewards.size(), 2u);
    EXPECT_EQ(tiers[0].reward->additionalRewards[0].StickerID, "cc.wexastudios.tnx.stickers.star");
    EXPECT_EQ(tiers[0].reward->additionalRewards[1].PowerUpRewardList.size(), 4u);

    // Boosters show first with the gold after them; the real reward is 500 gold with one of each booster.
    EXPECT_EQ(tiers[1].displayReward.PowerUpRewardList.size(), 4u);
    ASSERT_EQ(tiers[1].displayReward.additionalRewards.size(), 1u);
    EXPECT_EQ(tiers[1].displayReward.additionalRewards[0].GoldRewardAmount, 100);
    EXPECT_EQ(tiers[1].reward->GoldRewardAmount, 500);
    ASSERT_EQ(tiers[1].reward->additionalRewards.size(), 1u);
    // The display column says 2 and the real one 1; the payout follows the real one.
    EXPECT_EQ(tiers[1].reward->additionalRewards[0].PowerUpRewardList[0].powerUpAmount, 1);

    // Without display boosters the gold alone shows; a tier with nothing to give has no reward.
    EXPECT_EQ(tiers[2].displayReward.GoldRewardAmount, 100);
    EXPECT_TRUE(tiers[2].displayReward.additionalRewards.empty());
    EXPECT_FALSE(tiers[2].reward);
    EXPECT_FALSE(tiers[3].reward);
}

// The return value alone doesn't tell whether tiers were read: a failed read can leave some, and a
// successful one can leave none.
TEST_F(SeasonalTablesTest, AnUnknownStickerStopsTheLoaderAndKeepsTheTiersBeforeIt) {
    const std::string header = "a\nb\nc\nRank\t0\t24\n";
    EXPECT_FALSE(config.ReadLeaderboardTable(header + "Top 1%\t1\t2\t\t\t\t\tstar\n"
                                                      "Top 2%\t1\t2\t\t\t\t\tghost\n"
                                                      "Top 3%\t1\t2\n",
                                             Stickers()));
    // "Top 1%" stays, "ghost" ends the read, and "Top 3%" is never reached.
    EXPECT_EQ(config.LeaderboardTiers.size(), 1u);
    // An entry is the id as written: a blank after the comma names no sticker.
    EXPECT_FALSE(config.ReadLeaderboardTable(header + "Top 1%\t1\t2\t\t\t\t\tstar\t\t\t\tstar, crown\n", Stickers()));
    // A read starts from an empty list, so the tier left by the call before is gone too.
    EXPECT_TRUE(config.LeaderboardTiers.empty());
    // The sticker's own column is just as strict about a leading blank.
    EXPECT_FALSE(config.ReadLeaderboardTable(header + "Top 1%\t1\t2\t\t\t\t\t star\n", Stickers()));
    // A header with no rows under it is a valid, empty table.
    EXPECT_TRUE(config.ReadLeaderboardTable("a\nb\nc\nRank\t0\n", Stickers()));
    EXPECT_TRUE(config.LeaderboardTiers.empty());
}

TEST_F(SeasonalTablesTest, BothShippedContentsReadWhole) {
    const std::vector<SeasonalEventConfig> contents = SeasonalEventConfig::LoadAll();
    ASSERT_EQ(contents.size(), 2u);
    for (const SeasonalEventConfig& content : contents) {
        SCOPED_TRACE(content.EventConfigID);
        // A reader that stops early keeps what it has, so the exact counts are what show a shipped
        // table cut short.
        EXPECT_EQ(content.SeasonalEventRewards.size(), 12u);
        EXPECT_EQ(content.LeaderboardTiers.size(), 6u);
        for (const SeasonalEventReward& tier : content.SeasonalEventRewards) EXPECT_GE(tier.matchesRequired, 10);
        EXPECT_EQ(content.LeaderboardTiers.front().targetRequirements.size(), 8u);
        EXPECT_TRUE(content.LeaderboardTiers.front().reward);
    }
    // The order of the loaded contents is fixed too: the holiday one first, then the color one.
    EXPECT_EQ(contents[0].EventType, SeasonalEventType::Holiday);
    EXPECT_EQ(contents[1].EventType, SeasonalEventType::Color);
}

}  // namespace
}  // namespace tandix
