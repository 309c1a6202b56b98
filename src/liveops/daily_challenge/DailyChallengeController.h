#pragma once

#include <string>

#include "liveops/daily_challenge/ChallengeRecords.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/WallClock.h"

namespace tandix {

struct DailyChallengeLevelDTO;

/// The calendar with one challenge level for each day. It holds no levels, so it is never introduced and records no
/// attempts; it answers for the days that the player record already has.
class DailyChallengeController : public Object {
public:
    /// The month records were loaded or replaced. They are read from the player record each time, so none is stale.
    void OnUserDataLoaded() {}

    bool ShouldShowDailyChallengePopup() const { return false; }
    /// Null for a date without a level.
    const DailyChallengeLevelDTO* GetChallengeLevelData(const DateTime& /*date*/) const { return nullptr; }
    void StartChallenge(const DateTime& /*date*/) {}
    void MarkChallengeComplete(const DateTime& /*date*/) {}
    void OnAttemptFailed(const DateTime& /*date*/) {}

    /// Null for a day never started, for which the three below give None and 0.
    const DayChallengeRecord* GetDayRecord(const DateTime& date) const;
    DailyChallengeCompletion GetDailyChallengeCompletion(const DateTime& date) const;
    int GetAttemptsForChallenge(const DateTime& date) const;
    int GetDifficulty(const DateTime& date) const;

    static std::string GetChallengeID(const DateTime& date);      // "DailyChallenge_2024/3/5"
    static int GetChallengeIntegerID(const DateTime& date);       // 5032024
    static std::string GetLongDateString(const DateTime& date);   // "March 5"
    static std::string GetShortDateString(const DateTime& date);  // "Mar 5"
};

}  // namespace tandix
