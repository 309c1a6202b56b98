#include "liveops/daily_reward/DailyRewardController.h"

namespace tandix {

DailyReward DailyRewardController::GetAppropriateDailyReward(int dayIndex) const {
    using enum PowerUpTypes;
    const DailyReward days[] = {
        {20, {}},
        {0, {{Hint, 1}}},
        {0, {{FreezeTime, 1}}},
        {0, {{ExtraTime, 1}}},
        {0, {{Magnet, 1}}},
        {50, {}},
        {0, {{Hint, 1}, {FreezeTime, 1}, {ExtraTime, 1}, {Magnet, 1}}},
    };
    if (dayIndex < 1 || dayIndex > std::ssize(days)) return {};
    return days[dayIndex - 1];
}

}  // namespace tandix
