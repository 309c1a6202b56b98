/*
 * Keeps the stored win streak tier and tells how many pairs a tier is worth. Reset and raise work
 * as a pair around a level: the stored tier is cleared, while the session keeps the one that the
 * level started with, and raising builds on that. Both leave the stored tier untouched while the
 * feature is unavailable.
 */
#include "level_ui/boosters/CrownRushController.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/session/SessionDataController.h"
#include "player/record/UserController.h"

namespace tandix {

int CrownRushController::GetCollectPairCountFromCrownRushTier(CrownRushTiers tier) {
    // Any tier other than Tier2 and Tier3 counts as 2 pairs, None included.
    const int pairs = tier == CrownRushTiers::Tier3 ? 8 : tier == CrownRushTiers::Tier2 ? 4 : 2;
    return pairs + (Controllers().ConfigController->UfoRushCollectItemCountABStatus == 1 ? 2 : 0);
}

bool CrownRushController::IsCrownRushAvailable() const {
    const ConfigController& config = *Controllers().ConfigController;
    return config.UfoRushABStatus == 1 && Controllers().UserController->GetUserLevel() >= config.UfoRushMinLevel;
}

void CrownRushController::ResetLaserRushTier() {
    if (!IsCrownRushAvailable()) return;
    UserController& user = *Controllers().UserController;
    if (user.GetCrownRushTier() <= CrownRushTiers::None) _logController.Log("Already Min Crown Rush Tier!");
    user.SetCrownRushTier(CrownRushTiers::None);
    _logController.Log("Crown Rush Tier Reset To -> None");
}

void CrownRushController::RaiseCrownRushTierFromSessionData() {
    if (!IsCrownRushAvailable()) return;
    constexpr int Highest = static_cast<int>(CrownRushTiers::Tier3);
    const int startingTier = static_cast<int>(Controllers().SessionDataController->CurrentCrownRushTier);
    if (startingTier >= Highest) _logController.Log("Already Max Crown Rush Tier!");
    // The clamp comes before the step, so the result stays within 1 to 3: 0 becomes 1, 2 becomes
    // 3, and 3 is held at 3.
    const int tier = std::clamp(startingTier, 0, Highest - 1) + 1;
    Controllers().UserController->SetCrownRushTier(static_cast<CrownRushTiers>(tier));
    _logController.Log(fmt::format("Crown Rush Tier Raised To -> Tier{}", tier));
}

}  // namespace tandix
