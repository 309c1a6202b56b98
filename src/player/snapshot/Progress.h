#pragma once

#include <vector>

#include "core/session/LevelType.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"
#include "player/network/wire/CatalogueEnums.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

struct ProgressItem {
    PairMatchItemTypes PairMatchItemType{};
    bool IsActivated = false;
    Vec3 ItemPosition{0};
    Vec3 ItemRotation{0};  // Euler angles, 0 to 360
    Vec3 ItemScale{0};

    void Fields(json::Fields& f) {
        f("PairMatchItemType", PairMatchItemType)("IsActivated", IsActivated)("ItemPosition", ItemPosition);
        f("ItemRotation", ItemRotation)("ItemScale", ItemScale);
    }
};

/// The snapshot of a level in mid-play.
struct Progress {
    int LevelId = 0;
    int EarnedStarCount = 0;
    int RemainingSeconds = 0;
    int SaveTimestamp = 0;  // server UTC, unix seconds; 0 never expires
    int ConsecutiveLostCountInLevel = 0;
    int ItemCollectScore = 0;
    int SeasonalEventScore = 0;
    int SeasonalEventBaseScore = 0;
    int MatchesMade = 0;
    int TotalBoosterTime = 0;
    CrownRushTiers CrownRushTier = CrownRushTiers::None;
    std::vector<ProgressItem> ProgressItems;
    tandix::LevelType LevelType = tandix::LevelType::Normal;
    bool FromSagaMap = false;

    /// It belongs to that level and is at most an hour old at `now`.
    bool IsUsable(int userLevel, int now) const {
        constexpr int64_t MaxAge = 3600;
        return LevelId == userLevel && (SaveTimestamp == 0 || int64_t{now} - SaveTimestamp <= MaxAge);
    }

    void Fields(json::Fields& f) {
        f("LevelId", LevelId)("EarnedStarCount", EarnedStarCount)("RemainingSeconds", RemainingSeconds);
        f("SaveTimestamp", SaveTimestamp)("ConsecutiveLostCountInLevel", ConsecutiveLostCountInLevel);
        f("ItemCollectScore", ItemCollectScore)("SeasonalEventScore", SeasonalEventScore);
        f("SeasonalEventBaseScore", SeasonalEventBaseScore)("MatchesMade", MatchesMade);
        f("TotalBoosterTime", TotalBoosterTime)("CrownRushTier", CrownRushTier)("ProgressItems", ProgressItems);
        f("LevelType", LevelType)("FromSagaMap", FromSagaMap);
    }
};

}  // namespace tandix
