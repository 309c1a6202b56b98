#include <fmt/core.h>

#include "CyclicEventTest.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "core/events/EventSystemController.h"
#include "liveops/cyclic/EventCycleController.h"
#include "liveops/cyclic/EventCycleModelV2DTO.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/streak/StreakEventController.h"
#include "player/network/wire/CyclicEventProgress.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"

namespace tandix {
namespace {

EventCycleController& Cycle() {
    return *Controllers().EventCycleController;
}

std::string CurrentType() {
    const auto slot = Cycle().GetCurrentCyclicEvent();
    return slot ? slot->eventType : "none";
}

/// The shipped default: saga, collect, streak, three days each.
class EventCycle : public CyclicEventTest {
protected:
    EventCycle()
        : CyclicEventTest(R"([{"eventType": "saga", "eventDurationInSeconds": 259200}, {"eventType": "collect"},
                             {"eventType": "streak", "eventDurationInSeconds": 259200}])",
                          0) {}
};

TEST_F(EventCycle, SlotsEndsAndIndicesFollowTheClock) {
    GoHome();
    // Three collect and three streak configurations, so that the counts show through the modulo.
    auto& collect = *Controllers().ConfigController->ItemCollectEventsConfig;
    collect.configs.resize(3, collect.configs.front());
    auto& streak = *Controllers().ConfigController->StreakEventsV2Config;
    streak.configs.resize(3, streak.configs.front());

    struct Case {
        int t;
        const char* type;
        int end;  // from the start
        int collectIndex, streakIndex;
    };
    const Case cases[] = {
        {0, "saga", 0, 0, 0},
        {1, "saga", Slot, 0, 0},
        {Slot, "saga", Slot, 0, 0},
        {Slot + 1, "collect", 2 * Slot, 0, 0},
        {2 * Slot + 1, "streak", 3 * Slot, 1, 0},
        {3 * Slot + 1, "saga", 4 * Slot, 1, 1},
        {10 * 86400, "saga", 4 * Slot, 1, 1},
        {7 * Slot + 1, "collect", 8 * Slot, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        SetClockIntoCycle(c.t);
        EXPECT_EQ(CurrentType(), c.type);
        EXPECT_EQ(Cycle().GetEventEndTimestamp() - start, c.end);
        Cycle().SetEventConfigIndices();
        EXPECT_EQ(Player().GetItemCollectEventConfigIndex(), c.collectIndex);
        EXPECT_EQ(Player().GetStreakEventConfigIndex(), c.streakIndex);
    }
}

TEST_F(EventCycle, APlayerBelowTheStartingLevelOrAClockBeforeTheStartHasNoSlot) {
    GoHome();
    SetClockIntoCycle(Slot + 10);
    Do("give level 4");
    EXPECT_EQ(CurrentType(), "none");
    EXPECT_EQ(Cycle().GetCurrentEventController(), nullptr);
    Cycle().SetEventConfigIndices();
    EXPECT_EQ(Player().GetItemCollectEventConfigIndex(), 0);

    Do("give level 6");
    SetClockIntoCycle(-100);
    EXPECT_EQ(CurrentType(), "none");
    EXPECT_EQ(Cycle().GetEventEndTimestamp(), start);
}

TEST_F(EventCycle, TheFutureCycleTakesOverOnceItsStartHasPassed) {
    GoHome();
    EventCycleModelV2DTO& config = *Controllers().ConfigController->EventCycleV2Config;
    config.futureEventCycleStartTimestamp = start + 5 * Slot;
    config.futureEventCycle = {{"streak", 1000}};
    SetClockIntoCycle(5 * Slot - 10);
    EXPECT_FALSE(Cycle().UsingFutureEventsCycle());
    SetClockIntoCycle(5 * Slot + 10);
    EXPECT_TRUE(Cycle().UsingFutureEventsCycle());
    EXPECT_EQ(CurrentType(), "streak");
    EXPECT_EQ(Cycle().GetEventEndTimestamp() - start, 5 * Slot + 1000);
}

TEST_F(EventCycle, TheSagaSlotRunsTheMapAndAWonLevelFeedsIt) {
    GoHome();
    EXPECT_EQ(CurrentType(), "saga");
    SagaMapEventController& saga = *Controllers().SagaMapEventController;
    EXPECT_EQ(Cycle().GetCurrentEventController(), &saga);
    EXPECT_TRUE(saga.IsEventActive());
    Do("play");
    WinLevel();
    // Every level mixes in at least one pair of the map's item, and matching all of them banks each pair.
    const SagaMapEventProgressDTO& progress = *saga.GetEventSpecificProgress();
    EXPECT_GE(progress.itemsCollectedTowardsLevelAttempt, 1);
    EXPECT_EQ(progress.itemsCollectedInTotal, progress.itemsCollectedTowardsLevelAttempt);
}

/// Saga, collect, streak, with the clock inside the saga slot.
class SagaFirstCycle : public CyclicEventTest {
protected:
    SagaFirstCycle()
        : CyclicEventTest(R"([{"eventType": "saga"}, {"eventType": "collect"}, {"eventType": "streak"}])") {}
};

// The device's clock jumps while the game runs (a `skip`, as after a night asleep): each slot that ends with nothing
// owed hands over to the next one within seconds, without a restart, and the cycle comes round to a renewed saga.
TEST_F(SagaFirstCycle, EachSlotEndingWithNothingOwedStartsTheNextWithoutARestart) {
    GoHome();
    CyclicEventControllerBase* const saga = Controllers().SagaMapEventController;
    CyclicEventControllerBase* const collect = Controllers().ItemCollectEventController;
    CyclicEventControllerBase* const streak = Controllers().StreakEventController;
    ASSERT_EQ(Cycle().GetCurrentEventController(), saga);
    EXPECT_EQ(Player().GetCurrentCyclicEventEndTimestamp(), start + Slot);
    EXPECT_EQ(saga->GetEventSpecificProgress()->eventID, "saga_event_0");

    struct Step {
        CyclicEventControllerBase* event;
        const char* button;
        int end;  // of its slot, from the start
    };
    const Step steps[] = {
        {collect, "#collect-event", 2 * Slot}, {streak, "#streak-event", 3 * Slot}, {saga, "#saga-event", 4 * Slot}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.event->GetEventType());
        Do(fmt::format("skip {}\nwait 3", Slot));
        EXPECT_EQ(Cycle().GetCurrentEventController(), step.event);
        EXPECT_TRUE(step.event->IsEventActive());
        EXPECT_EQ(Player().GetCurrentCyclicEventEndTimestamp(), start + step.end);
        const CyclicEventProgressDTOBase* progress = step.event->GetEventSpecificProgress();
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->endTimestamp, start + step.end);
        EXPECT_FALSE(progress->eventStarterPopupSeen);
        EXPECT_NEAR(step.event->GetTimeUntilEventEnd(), start + step.end - ServerNow(), 1);
        Do(fmt::format("until button {}", step.button));
    }
    // The saga came round again: renewed with its next configuration (whose id a saga record keeps in `eventID`)
    // rather than set up afresh.
    EXPECT_NE(saga->GetEventSpecificProgress()->eventID, "saga_event_0");
    EXPECT_EQ(saga->GetEventSpecificProgress()->eventID, saga->GetCurrentEventConfigId());
}

/// A cycle that a configuration got wrong runs no slot, or only its good slots, and never stops the game.
class BrokenCycle : public CyclicEventTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BrokenCycle, RunsNoSlotOrOnlyItsGoodOnesAndTheGameGoesOn) {
    const auto [cycle, expected] = GetParam();
    Configure("event_cycle_v2_config", json::Parse(cycle).value());
    Do("give level 6\nhome\nplay");
    WinLevel();
    Do("home");
    // A name with "|" allows either: the clock moves on while the game plays.
    EXPECT_THAT(std::string(expected), testing::HasSubstr(CurrentType()));
}

INSTANTIATE_TEST_SUITE_P(EventCycle, BrokenCycle,
                         testing::Values(std::pair{R"({"startTimestamp": 1, "startingLevel": 5, "eventCycle": []})",
                                                   "none"},
                                         std::pair{R"({"startTimestamp": 1, "startingLevel": 5,
                                  "eventCycle": [{"eventType": "collect", "eventDurationInSeconds": -5}]})",
                                                   "none"},
                                         std::pair{R"({"startTimestamp": 1, "startingLevel": 5,
                                  "eventCycle": [{"eventType": "party"}, {"eventType": ""}]})",
                                                   "none"},
                                         std::pair{R"({"startTimestamp": 1, "startingLevel": 5,
                                  "eventCycle": [{"eventType": "party", "eventDurationInSeconds": 7},
                                                 {"eventType": "streak", "eventDurationInSeconds": 7}]})",
                                                   "streak"},
                                         // One-second slots from 1970: half a billion of them, counted at once.
                                         std::pair{R"({"startTimestamp": 1, "startingLevel": 5,
                                  "eventCycle": [{"eventType": "collect", "eventDurationInSeconds": 1},
                                                 {"eventType": "streak", "eventDurationInSeconds": 1}]})",
                                                   "collect|streak"},
                                         std::pair{R"("not a cycle at all")", "collect"}));

}  // namespace
}  // namespace tandix
