/*
 * Shared steps for tests of the rotating events: the cycle is configured to start shortly before
 * the test clock, and the helpers drive the game by script or read its state back.
 */
#include "CyclicEventTest.h"

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/time/TimeController.h"
#include "player/record/UserController.h"

namespace tandix {

CyclicEventTest::CyclicEventTest(const std::string& cycle, int offset) : start(static_cast<int>(TestEpoch) - offset) {
    Configure("event_cycle_v2_config", CycleConfig(cycle, start));
}

json::Value CyclicEventTest::CycleConfig(const std::string& slots, int start, int startingLevel) {
    return json::Parse(fmt::format(R"({{"startTimestamp": {}, "startingLevel": {}, "eventCycle": {}}})", start,
                                   startingLevel, slots))
        .value();
}

void CyclicEventTest::GoHome() {
    Do("give level 6\nhome");
}

void CyclicEventTest::SetClockIntoCycle(int seconds) {
    TimeController& clock = *Controllers().TimeController;
    // The server's time without the debug shift, so that a later call sets the shift anew instead
    // of adding to the one before.
    const int undisturbed = clock.GetServerUTCTimestamp() - clock.GetDebugTime();
    clock.SetDebugTime(start + seconds - undisturbed);
}

int CyclicEventTest::Clicks(const std::string& script) {
    // Asked for once beforehand, so that sounds made before the script are not counted with its
    // own.
    Do("sounds");
    Do(script);
    int clicks = 0;
    for (const json::Value& sound : Do("sounds")["sounds"].Items()) clicks += sound["clip"].AsText() == "button";
    return clicks;
}

int CyclicEventTest::Boosters(PowerUpTypes type) {
    for (const PowerUpDTO& booster : Player().GetPowerUpList()) {
        if (booster.powerUpType == type) return booster.powerUpAmount;
    }
    // No entry of that type counts as none owned.
    return 0;
}

void CyclicEventTest::WinLevel() {
    Do("match all\nuntil button #claim\nwait 0.5\ntap #claim\nwait 3");
}

}  // namespace tandix
