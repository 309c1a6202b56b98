#include "liveops/daily_challenge/TrophyController.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/time/Calendar.h"
#include "liveops/daily_challenge/ChallengeRecords.h"
#include "player/record/PlayerStatsDTO.h"
#include "player/record/UserController.h"

namespace tandix {

void TrophyController::OnCreate() {
    Controllers().UserController->OnUserDataLoaded.Add(this, &TrophyController::OnUserDataLoaded);
}

void TrophyController::UpdateTrophyCounts() {
    UserController& user = *Controllers().UserController;
    const auto count = [&user](TrophyType type) {
        return static_cast<int>(std::ranges::count(user.GetTrophyRecords(), type, GetTrophyForRecord));
    };
    PlayerStatsDTO& stats = user.GetPlayerStats();
    stats.goldTrophies = count(TrophyType::Gold);
    stats.silverTrophies = count(TrophyType::Silver);
    stats.bronzeTrophies = count(TrophyType::Bronze);
}

TrophyType TrophyController::GetTrophyForRecord(const TrophyRecord& record) {
    if (record.month < 1 || record.month > 12) return TrophyType::None;
    if (record.completionCount == DaysInMonth(record.year, record.month)) return TrophyType::Gold;
    if (record.completionCount >= SILVER_REQ) return TrophyType::Silver;
    return record.completionCount >= BRONZE_REQ ? TrophyType::Bronze : TrophyType::None;
}

}  // namespace tandix
