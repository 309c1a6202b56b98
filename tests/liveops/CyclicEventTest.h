#pragma once

#include <string>

#include "player/network/wire/UserEnums.h"
#include "support/GameTest.h"

namespace tandix {

/// The game on the shipped configuration of the rotating events, with a cycle of its own that starts `offset`
/// seconds before the test's clock: slots of three days, by default collect, streak, saga.
class CyclicEventTest : public GameTest {
protected:
    static constexpr int Slot = 259200;

    explicit CyclicEventTest(const std::string& cycle = R"([{"eventType": "collect"}, {"eventType": "streak"},
                                                          {"eventType": "saga"}])",
                             int offset = 100);

    /// A player at level 6 on the menu's main page, with no popup open.
    void GoHome();
    /// Sets the server clock to that many seconds into the cycle.
    void SetClockIntoCycle(int seconds);
    /// Wins the level it is in, through the stars' claim; `home` then goes on from whatever follows.
    void WinLevel();
    /// How many button clicks the driver's script makes sound.
    int Clicks(const std::string& script);
    /// The player's boosters of that type.
    static int Boosters(PowerUpTypes type);
    static json::Value CycleConfig(const std::string& slots, int start, int startingLevel = 5);

    int start;  // of the cycle, server seconds
};

}  // namespace tandix
