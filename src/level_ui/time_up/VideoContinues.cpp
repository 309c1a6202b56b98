/*
 * Decides whether a video may continue a level, from a stored count, the configured limits and the
 * player's gold. Normal levels and challenges use separate stored keys, so neither uses up the
 * other's videos.
 */
#include "level_ui/time_up/VideoContinues.h"

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/time/TimeController.h"
#include "level_ui/time_up/TimeUpRVLimitDTO.h"
#include "liveops/daily_challenge/DailyChallengeDTO.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

struct Keys {
    const char* count;
    const char* dayStart;  // of the last continue, unix seconds
};

struct Limits {
    int daily = 0;
    int level = 0;
    int coin = 0;  // no video for a player with more gold; 0 for any amount
};

Keys KeysOf(bool isChallenge) {
    return isChallenge ? Keys{"ChallengeTimeUpRVCount", "ChallengeTimeUpLastRVTime"}
                       : Keys{"TimeUpRVCount", "TimeUpLastRVTime"};
}

Limits LimitsOf(bool isChallenge, SpenderSegment segment) {
    if (isChallenge) {
        const DailyChallengeDTO& config = *Controllers().ConfigController->DailyChallengeConfig;
        // Challenges have no gold ceiling, so coin stays 0, and every segment but NonSpender takes
        // the spender limits.
        if (segment == SpenderSegment::NonSpender)
            return {config.freeTimeUpRVDailyLimit, config.freeTimeUpRVLevelLimit};
        return {config.spenderTimeUpRVDailyLimit, config.spenderTimeUpRVLevelLimit};
    }
    const TimeUpRVLimitDTO& config = *Controllers().ConfigController->TimeUpRVLimitConfig;
    switch (segment) {
        case SpenderSegment::NonSpender: return {config.freeDailyLimit, config.freeLevelLimit, config.freeCoinLimit};
        case SpenderSegment::AdFree: return {config.adFreeDailyLimit, config.adFreeLevelLimit, config.adFreeCoinLimit};
        case SpenderSegment::Spender:
            return {config.spenderDailyLimit, config.spenderLevelLimit, config.spenderCoinLimit};
    }
    // A segment outside the enum gets zero limits, which means no video.
    return {};
}

int CountOfToday(const Keys& keys) {
    const int64_t now = Controllers().TimeController->GetServerUTCTimestamp();
    // Reading also clears an old count. The stored time is a midnight, so a continue at 15:00
    // still counts at 23:59 and lapses at the next 00:00.
    if (now - Prefs::GetInt(keys.dayStart) >= SecondsPerDay) Prefs::SetInt(keys.count, 0);
    return Prefs::GetInt(keys.count);
}

}  // namespace

bool VideoContinues::IsOffered(bool isChallenge, int failCount) {
    const UserController& user = *Controllers().UserController;
    const int count = CountOfToday(KeysOf(isChallenge));
    const Limits limits = LimitsOf(isChallenge, user.GetSpenderSegment());
    if (limits.coin != 0 && user.GetGold() > limits.coin) return false;
    // With a level limit of 3, failures 1 to 3 may get a video and the fourth may not. A limit of
    // 0 needs its own test, or a fail count of 0 would pass.
    return count < limits.daily && limits.level != 0 && failCount <= limits.level;
}

void VideoContinues::CountOne(bool isChallenge) {
    const Keys keys = KeysOf(isChallenge);
    // The count must be written before the day: a new day start stored first would let yesterday's
    // count live on.
    Prefs::SetInt(keys.count, CountOfToday(keys) + 1);
    Prefs::SetInt(keys.dayStart,
                  TimeController::DateTimeToTimeStamp(Controllers().TimeController->GetServerUTCDateTime().Date()));
}

}  // namespace tandix
