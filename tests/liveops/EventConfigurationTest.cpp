/*
 * Feeds malformed or extreme JSON to one configuration key at a time and plays through the menu
 * and two levels. The fixture sets the bad value while it is being constructed, before the test
 * body first goes home. The body expects no particular values: getting through the whole script is
 * the check.
 */
#include <fmt/core.h>

#include "CyclicEventTest.h"
#include "core/ControllerManager.h"

namespace tandix {
namespace {

// Bare pointers, kept by gtest until the test runs, so both must point at string literals or other
// static storage.
struct Garbage {
    const char* key;
    const char* value;  // JSON
};

/// Whatever a configuration key of the rotating events holds, the events, the menu and the levels go on.
class EventConfigurationGarbage : public CyclicEventTest, public testing::WithParamInterface<Garbage> {
protected:
    // The streak key gets a cycle with streak first; every other key, saga and cycle included,
    // gets collect first.
    EventConfigurationGarbage()
        : CyclicEventTest(std::string(GetParam().key) == "streak_event_v2_config"
                              ? R"([{"eventType": "streak"}, {"eventType": "collect"}])"
                              : R"([{"eventType": "collect"}, {"eventType": "streak"}])") {
        Configure(GetParam().key, json::Parse(GetParam().value).value());
    }
};

TEST_P(EventConfigurationGarbage, LeavesTheMenuAndTheLevelsWorking) {
    GoHome();
    for (const char* button : {"#collect-event", "#streak-event"}) {
        // A bad configuration may leave an event without its button, which is no failure here.
        if (!Try(std::string("tap ") + button)) continue;
        Do("wait 3\nhome");
    }
    Do("play");
    WinLevel();
    // The second level is made after the first win has gone through the events.
    Do("home\nplay");
    WinLevel();
    Do("home");
}

constexpr const char* CollectKey = "item_collect_event_config";
// The fixture's constructor repeats this text to choose its cycle, so change both together.
constexpr const char* StreakKey = "streak_event_v2_config";
constexpr const char* SagaKey = "saga_map_event_config";
constexpr const char* CycleKey = "event_cycle_v2_config";

// Each value must itself parse, since the fixture calls value() on the result; broken text
// therefore sits inside a JSON string.
INSTANTIATE_TEST_SUITE_P(
    EventCycle, EventConfigurationGarbage,
    testing::Values(Garbage{CollectKey, R"("{not json")"}, Garbage{CollectKey, R"({"configs": []})"},
                    Garbage{CollectKey, R"({"configs": [{"eventConfigID": "NimboInCamp", "milestones": []}]})"},
                    Garbage{CollectKey, R"({"configs": [{"eventConfigID": "NimboInCamp", "milestones": [
                    {"number": 1, "collectionRequiredToReach": -5, "itemRequired": -7, "hintReward": -3},
                    {"number": 1, "collectionRequiredToReach": 0, "itemRequired": 99999, "coinReward": 2000000000}]}]})"},
                    Garbage{StreakKey, R"([1, 2, 3])"}, Garbage{StreakKey, R"({"configs": []})"},
                    Garbage{StreakKey, R"({"configs": [{"eventConfigID": "NimboInSpace", "milestones": []}]})"},
                    Garbage{StreakKey,
                            R"({"configs": [{"eventConfigID": "NimboInSpace", "levelsToLoseBeforeLosingStreak": -1,
                    "milestones": [{"number": 1, "streakRequiredToReach": -5, "magnetReward": -1},
                                   {"number": 2, "streakRequiredToReach": 100000}]}]})"},
                    Garbage{SagaKey, R"("saga")"},
                    Garbage{SagaKey, R"({"configs": [{"milestones": [{"number": -1}]}]})"},
                    Garbage{CycleKey, R"({"startTimestamp": -2000000000, "startingLevel": -5,
                    "eventCycle": [{"eventType": "streak", "eventDurationInSeconds": 2147483647}]})"}));

}  // namespace
}  // namespace tandix
