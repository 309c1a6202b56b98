/*
 * Checks what matches and lightning strikes add to a level's seasonal score. The fixture
 * configures the run in its constructor, so it is in force before a test deals its board. A test
 * then plays some pairs and compares the attempt's own counters with the pairs that count.
 */
#include "gameplay/BoardTest.h"
#include "gameplay/lightning/LightningController.h"
#include "gameplay/match/SeasonalScoring.h"
#include "liveops/seasonal/SeasonalEventController.h"

namespace tandix {
namespace {

/// A level in play while a seasonal run of 5 points a match is on.
class SeasonalScoringTest : public BoardTest {
protected:
    SeasonalScoringTest() {
        const int start = static_cast<int>(TestEpoch) - 100;
        Configure("seasonal_event_config",
                  json::Parse(fmt::format(R"({{"eventID": "1", "eventConfigID": "color_splash", "unlockLevel": 1,
                      "startTimestamp": {}, "endTimestamp": {}, "baseScore": 5, "boosterMult": 2,
                      "boosterDuration": 1800, "showFloater": true}})",
                                          start, start + 86400))
                      .value());
    }
    static int Points() { return Scene().Attempt().seasonalEventScore; }
    int CountingPairs() const {
        int pairs = 0;
        // Items lie pair by pair, so one item stands for its pair: four dealt kinds give at most
        // 4.
        for (std::size_t i = 0; i < items.size(); i += 2) pairs += SeasonalScoring::Counts(*items[i]) ? 1 : 0;
        return pairs;
    }
};

TEST_F(SeasonalScoringTest, EachMatchOfATaggedKindScoresTheBaseTimesTheMultiplierInForce) {
    Deal({Apple, Banana, Cherry, Grape});
    ASSERT_TRUE(Controllers().SeasonalEventController->IsEventActive());
    ASSERT_EQ(CountingPairs(), 4);  // red, yellow, red, purple
    Do("match 1\nwait 1.5");
    EXPECT_EQ(Points(), 5);
    Controllers().SeasonalEventController->ActivateRVBooster();
    Do("match 1\nwait 1.5");
    // 5 from the first match and 5 times 2 from the boosted one; the base score leaves the
    // multiplier out, 5 + 5.
    EXPECT_EQ(Points(), 15);
    EXPECT_EQ(Scene().Attempt().seasonalEventBaseScore, 10);
}

TEST_F(SeasonalScoringTest, ALightningStrikeScoresItsPairsOnce) {
    Deal({Apple, Acorn, Banana});
    const int counting = CountingPairs();
    // With no counting pair both floater texts below would be "+0" and the two checks would
    // contradict each other.
    ASSERT_GT(counting, 0);
    Scenes::Root().FindInChildren<LightningController>()->UseLightning(5);
    // Read without a wait, so the strike has to book its points within the call.
    EXPECT_EQ(Points(), counting * 5);
    // Its floater counts the pairs; their points show on the event's panel.
    Do("wait 0.3");
    std::vector<std::string> texts;
    for (const json::Value& text : State("/texts").Items()) texts.push_back(text.AsText());
    EXPECT_THAT(texts, testing::Contains(fmt::format("+{}", counting)));
    EXPECT_THAT(texts, testing::Not(testing::Contains(fmt::format("+{}", counting * 5))));
}

}  // namespace
}  // namespace tandix
