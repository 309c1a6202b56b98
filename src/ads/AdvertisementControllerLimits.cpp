/*
 * Renews the daily counters by comparing a stored check day with today's day number. No timer is
 * involved: a counter is renewed when its method is first called on a later day, and further calls
 * that day change nothing.
 */
#include "ads/AdvertisementController.h"

#include <utility>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/time/TimeController.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

int Today() {
    return Controllers().TimeController->GetPassedDaysUntilNow();
}

}  // namespace

// Only answers and logs. On true the caller must store today as the new check day, or the next
// call will answer true again.
bool AdvertisementController::IsNewDayFor(const std::string& counter, int checkDay) {
    const std::pair days{Today(), checkDay};
    const auto [logged, isFirst] = _loggedDayChecks.try_emplace(counter, days);
    // The first check of a counter is logged outright; after that `exchange` stores the new pair
    // and logs if it differs. A reset on day 200 logs (200, 199), the next call logs (200, 200),
    // and later calls that day are silent.
    if (isFirst || std::exchange(logged->second, days) != days)
        SupportLog(fmt::format("Reset {} Check. Passed Days: {} - Check Days: {}", counter, Today(), checkDay));
    if (checkDay >= Today()) return false;
    SupportLog("Reset " + counter);
    return true;
}

void AdvertisementController::ResetRewardedVideoLimitIfNecessary() {
    UserController& player = Player();
    const int checkDay = player.GetRewardedVideoRemainingLimitCheckDay();
    if (IsNewDayFor("Daily Rewarded Video", checkDay)) {
        player.SetRewardedVideoRemainingLimitCheckDay(Today());
        player.SetRewardedVideoRemainingLimit(DailyRewardedVideoLimit);
    } else if (checkDay > Today() + 1) {
        // With today at 200, a check day of 205 is pulled in to 201, so the limit is renewed on
        // day 202 instead of 206. The limit itself is not refilled. A check day one ahead is left
        // alone.
        player.SetRewardedVideoRemainingLimitCheckDay(Today() + 1);  // the clock was turned back
    }
}

void AdvertisementController::DecreaseRewardedVideoLimit() {
    Player().DecreaseRewardedVideoRemainingLimit(1);
}

int AdvertisementController::GetRewardedVideoLimitRemainingTime() {
    // Renews a limit that is overdue before the time to the next midnight is given.
    if (Player().GetRewardedVideoRemainingLimitCheckDay() < Today()) ResetRewardedVideoLimitIfNecessary();
    return std::max(0, Controllers().TimeController->GetRemainingClientTimestampUntilMidnight());
}

void AdvertisementController::ResetRewardedVideoShowCountPerDayIfNecessary() {
    UserController& player = Player();
    if (!IsNewDayFor("Rewarded Video Show Count Per Day", player.GetRewardedVideoShowCountPerDayCheckDay())) return;
    // Stored along with the zero; without it each later call would wipe the day's count again.
    player.SetRewardedVideoShowCountPerDayCheckDay(Today());
    player.SetRewardedVideoShowCountPerDay(0);
}

void AdvertisementController::ResetInterstitialShowCountPerDayIfNecessary() {
    UserController& player = Player();
    if (!IsNewDayFor("Interstitial Show Count Per Day", player.GetInterstitialShowCountPerDayCheckDay())) return;
    player.SetInterstitialShowCountPerDayCheckDay(Today());
    player.SetInterstitialShowCountPerDay(0);
}

}  // namespace tandix
