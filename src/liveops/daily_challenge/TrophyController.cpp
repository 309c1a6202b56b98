/*
 * Turns the monthly win counts into trophies and keeps their totals. The records themselves are
 * held by UserController: a won challenge is written there first, and then UpdateTrophyCounts
 * reads them back and recounts everything. The same recount runs when the user data is loaded, so
 * the totals and the player's statistics follow the records.
 */
#include "liveops/daily_challenge/TrophyController.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "core/time/Calendar.h"
#include "player/network/wire/ChallengeRecords.h"
#include "player/record/PlayerStatsDTO.h"
#include "player/record/UserController.h"

namespace tandix {

void TrophyController::OnCreate() {
    Controllers().UserController->OnUserDataLoaded.Add(this, &TrophyController::OnUserDataLoaded);
}

// Each call adds one win without looking at the day, so it must come once for a challenge, when
// that is first won.
void TrophyController::OnChallengeCompleted(const DateTime& challengeDate) {
    UserController& user = *Controllers().UserController;
    std::vector<TrophyRecord> records = user.GetTrophyRecords();
    const auto isOfTheMonth = [&](const TrophyRecord& record) {
        return record.year == challengeDate.year && record.month == challengeDate.month;
    };
    auto record = std::ranges::find_if(records, isOfTheMonth);
    if (record == records.end()) {
        const auto isOlder = [&](const TrophyRecord& other) {
            return other.year < challengeDate.year ||
                   (other.year == challengeDate.year && other.month < challengeDate.month);
        };
        // Going in before the first older month keeps the list newest first: with May and March of
        // 2024 stored, April lands between them. The iterator is taken from insert, as the earlier
        // one is no longer valid.
        record = records.insert(std::ranges::find_if(records, isOlder),
                                TrophyRecord{.month = challengeDate.month, .year = challengeDate.year});
    }
    ++record->completionCount;
    user.SetTrophyRecords(std::move(records));
    UpdateTrophyCounts();
}

void TrophyController::UpdateTrophyCounts() {
    // Counted from zero, so calling this again does not add the same trophies twice.
    _bronzeTrophies = _silverTrophies = _goldTrophies = 0;
    for (const TrophyRecord& record : GetRecentTrophyRecords()) {
        switch (GetTrophyForRecord(record)) {
            case TrophyType::Bronze: ++_bronzeTrophies; break;
            case TrophyType::Silver: ++_silverTrophies; break;
            case TrophyType::Gold: ++_goldTrophies; break;
            case TrophyType::None: break;
        }
    }
    PlayerStatsDTO& stats = Controllers().UserController->GetPlayerStats();
    stats.goldTrophies = _goldTrophies;
    stats.silverTrophies = _silverTrophies;
    stats.bronzeTrophies = _bronzeTrophies;
}

TrophyType TrophyController::GetTrophyForRecord(const TrophyRecord& record) {
    if (record.month < 1 || record.month > 12) return TrophyType::None;
    // Checked from the highest down, as a full month passes the lower limits too. In April 30 wins
    // give gold, 29 or 10 silver, 9 or 5 bronze, and 4 nothing.
    if (record.completionCount == DaysInMonth(record.year, record.month)) return TrophyType::Gold;
    if (record.completionCount >= SILVER_REQ) return TrophyType::Silver;
    return record.completionCount >= BRONZE_REQ ? TrophyType::Bronze : TrophyType::None;
}

int TrophyController::GetTrophyCount(TrophyType type) const {
    switch (type) {
        case TrophyType::Bronze: return _bronzeTrophies;
        case TrophyType::Silver: return _silverTrophies;
        case TrophyType::Gold: return _goldTrophies;
        case TrophyType::None: break;
    }
    return 0;
}

const char* TrophyController::GetSpriteForTrophy(TrophyType type) {
    switch (type) {
        case TrophyType::Silver: return Icon::TrophySilver;
        case TrophyType::Gold: return Icon::Trophy;
        default: return Icon::TrophyBronze;
    }
}

const std::vector<TrophyRecord>& TrophyController::GetRecentTrophyRecords() const {
    return Controllers().UserController->GetTrophyRecords();
}

}  // namespace tandix
