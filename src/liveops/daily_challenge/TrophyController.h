#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/WallClock.h"

namespace tandix {

struct TrophyRecord;

enum class TrophyType { None, Bronze, Silver, Gold };

/// One trophy for each month, by the number of daily challenges won in it.
class TrophyController : public Component {
public:
    static constexpr int BRONZE_REQ = 5;
    static constexpr int SILVER_REQ = 10;

    /// The trophy records were loaded or replaced.
    void OnUserDataLoaded() { UpdateTrophyCounts(); }
    /// Counts a newly won challenge into its month, whose record is made in its place, newest first, when missing.
    void OnChallengeCompleted(const DateTime& challengeDate);
    /// Recounts the trophies in the player's statistics, without saving them.
    void UpdateTrophyCounts();
    /// Gold needs every day of the month.
    static TrophyType GetTrophyForRecord(const TrophyRecord& record);
    /// 0 for None.
    int GetTrophyCount(TrophyType type) const;
    /// The picture of that trophy; the bronze one for None.
    static const char* GetSpriteForTrophy(TrophyType type);
    /// Newest month first.
    const std::vector<TrophyRecord>& GetRecentTrophyRecords() const;

private:
    void OnCreate() override;

    int _bronzeTrophies = 0, _silverTrophies = 0, _goldTrophies = 0;
};

}  // namespace tandix
