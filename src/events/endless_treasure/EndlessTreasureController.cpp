#include "events/endless_treasure/EndlessTreasureController.h"

namespace tandix {

EndlessTreasureReward EndlessTreasureController::GetAppropriateEndlessTreasureReward(int rewardIndex) const {
    using enum PowerUpTypes;
    // Gold, minutes of infinite lives, boosters.
    static const EndlessTreasureReward steps[] = {
        {0, 0, {{Hint, 1}}},
        {25, 0, {}},
        {40, 0, {{Hint, 1}, {FreezeTime, 1}}},
        {300, 240, {{Hint, 3}, {FreezeTime, 3}}},
        {25, 0, {{Magnet, 1}, {ExtraTime, 1}}},
        {0, 0, {{Hint, 1}, {FreezeTime, 1}, {Magnet, 1}, {ExtraTime, 1}}},
        {700, 0, {{Hint, 2}, {FreezeTime, 2}}},
        {50, 480, {{Magnet, 5}, {ExtraTime, 5}}},
        {0, 0, {{Hint, 5}, {FreezeTime, 5}}},
        {800, 0, {{Hint, 5}, {FreezeTime, 5}, {Magnet, 5}}},
        {0, 0, {{Hint, 2}, {FreezeTime, 2}, {ExtraTime, 5}}},
        {200, 0, {{Magnet, 3}, {ExtraTime, 3}}},
        {500, 720, {{Magnet, 5}, {ExtraTime, 5}}},
        {750, 0, {{Hint, 5}, {FreezeTime, 5}}},
        {200, 0, {{FreezeTime, 5}, {Magnet, 5}, {ExtraTime, 5}}},
        {1000, 0, {{Hint, 10}, {FreezeTime, 10}, {Magnet, 10}}},
        {1500, 0, {{Hint, 15}}},
        {0, 0, {{FreezeTime, 20}, {Magnet, 20}, {ExtraTime, 20}}},
        {2000, 2880, {{Hint, 30}, {FreezeTime, 30}}},
        {1000, 0, {{Magnet, 30}, {ExtraTime, 20}}},
        {1000, 0, {{Hint, 10}, {FreezeTime, 10}, {Magnet, 10}, {ExtraTime, 10}}},
        {4000, 0, {{Magnet, 40}, {ExtraTime, 40}}},
        {2000, 0, {{Hint, 40}, {FreezeTime, 40}}},
        {2000, 0, {{Hint, 30}, {FreezeTime, 30}, {Magnet, 10}, {ExtraTime, 10}}},
    };
    if (rewardIndex < 1 || rewardIndex > std::ssize(steps)) return {};
    return steps[rewardIndex - 1];
}

}  // namespace tandix
