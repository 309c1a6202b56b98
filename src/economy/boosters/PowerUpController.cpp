/*
 * Handles the boosters a player can buy and use: their fixed configuration, the level that opens
 * each, and the changes to the amounts owned. The amounts live in the user controller; this code
 * changes them there and then raises an event for listeners. Preparing, using and buying first
 * look up the user's entry for the type, which adds it when it is missing. Buying with gold ends
 * in the same path as a gift without gold, so both grant and announce in one place.
 */
#include "economy/boosters/PowerUpController.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/theme/Icon.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

// Searched by type, so the order of the rows matters only for the list of unlocked types, which
// follows it.
constexpr PowerUpConfig PowerUpConfigs[] = {
    {PowerUpTypes::Hint, "Hint", "Finds a pair and matches it for you!", Icon::Hint, Icon::Hint, 150},
    {PowerUpTypes::FreezeTime, "Freeze", "Stops the clock for 10 seconds!", Icon::Freeze, Icon::Freeze, 200},
    {PowerUpTypes::Magnet, "Magnet", "Pulls 10 pairs out of the tray as the level starts!", Icon::Magnet, Icon::Magnet,
     300},
    {PowerUpTypes::ExtraTime, "Extra Time", "Start the level with 60 more seconds!", Icon::ExtraTime, Icon::ExtraTime,
     300},
};

void SendPowerUpUsed(PowerUpTypes type) {
    // The level serves as mission name and id alike: level 12 is sent as "Level_12" and "12".
    const std::string level = std::to_string(Controllers().UserController->GetUserLevel());
    const int attempt = Prefs::GetInt("currentLevelAttempts");
    Controllers().AnalyticsController->PowerUpUsed(level, "level", attempt, std::string(ToString(type)),
                                                   {{"missionName", "Level_" + level},
                                                    {"missionId", level},
                                                    {"missionType", "level"},
                                                    {"missionAttempt", attempt},
                                                    {"user_level", level},
                                                    {"user_global_mission", Prefs::GetString("lastMissions")}});
}

}  // namespace

const PowerUpDTO& PowerUpController::GetAppropriatePowerUpDataFromType(PowerUpTypes type) {
    UserController& user = *Controllers().UserController;
    // The search is run afresh each time, because adding an entry can change the list and leave an
    // earlier iterator invalid.
    const auto find = [&] { return std::ranges::find(user.GetPowerUpList(), type, &PowerUpDTO::powerUpType); };
    if (find() == user.GetPowerUpList().end()) {
        CrashlyticsLog(fmt::format("Power Up -> {} is null for user -> {}", ToString(type), user.GetUserId()));
        // An increase by zero is meant to add the entry without giving anything; the final lookup
        // is dereferenced unchecked and relies on it. The returned reference points into the
        // user's list, so do not keep it across changes to that list.
        user.IncreasePowerUpAmount(type, 0);
    }
    return *find();
}

const PowerUpConfig* PowerUpController::GetAppropriatePowerUpConfigFromType(PowerUpTypes type) const {
    const auto* config = std::ranges::find(PowerUpConfigs, type, &PowerUpConfig::PowerUpType);
    return config == std::end(PowerUpConfigs) ? nullptr : config;
}

std::vector<PowerUpTypes> PowerUpController::GetUnlockedPowerUpTypesList() const {
    const int level = Controllers().UserController->GetUserLevel();
    std::vector<PowerUpTypes> unlocked;
    for (const PowerUpConfig& config : PowerUpConfigs) {
        // Reaching the required level is enough: at level 5 a booster that requires 5 is included.
        if (level >= GetPowerUpRequiredLevelToOpen(config.PowerUpType)) unlocked.push_back(config.PowerUpType);
    }
    return unlocked;
}

int PowerUpController::GetPowerUpRequiredLevelToOpen(PowerUpTypes type) const {
    const ConfigController& config = *Controllers().ConfigController;
    switch (type) {
        case PowerUpTypes::Hint: return config.HintBoostUnlockLevel;
        case PowerUpTypes::FreezeTime: return config.FreezeBoostUnlockLevel;
        case PowerUpTypes::Magnet: return config.MagnetBoosUnlockLevel;
        case PowerUpTypes::ExtraTime: return config.TimeBoostUnlockLevel;
        default: return 0;
    }
}

// Spends nothing; it only makes sure of the entry and tells the listeners which type was chosen.
// The amount falls in UsePowerUp.
void PowerUpController::PreparePowerUp(PowerUpTypes type) {
    GetAppropriatePowerUpDataFromType(type);
    PowerUpPrepared.Raise(type);
}

void PowerUpController::UsePowerUp(PowerUpTypes type) {
    GetAppropriatePowerUpDataFromType(type);
    UserController& user = *Controllers().UserController;
    // The amount and the usage count change before the event, so a listener that reads them sees
    // the state after the use.
    user.DecreasePowerUpAmount(type, 1);
    user.IncreasePowerUpUsageAmount(type, 1);
    PowerUpUsed.Raise(type);
    user.IncreaseUseBoosterTotalCount();
    _logController.Log(fmt::format("Power Up Used -> {}", ToString(type)));
    SendPowerUpUsed(type);
}

void PowerUpController::BuyPowerUp(PowerUpTypes type, const std::string& transaction) {
    const PowerUpConfig* config = GetAppropriatePowerUpConfigFromType(type);
    // A type without configuration has no price, so it ends here, before gold is taken.
    if (!config) return;
    GetAppropriatePowerUpDataFromType(type);
    const std::string name(ToString(type));
    Controllers().UserController->ConsumeGold(config->PowerUpRequiredGoldAmount, name, "booster", transaction, name);
    // The price buys a whole pack: a hint purchase takes 150 gold once and adds PackSize hints.
    BuyPowerUpWithoutGold(type, PackSize);
}

void PowerUpController::BuyPowerUpWithoutGold(PowerUpTypes type, int increasePowerUpAmount) {
    // Checked here as well, since callers can come straight to this method; an unknown type is
    // logged, and neither the amount changes nor the event is raised.
    if (!IsPowerUpAvailable(type)) return;
    GetAppropriatePowerUpDataFromType(type);
    Controllers().UserController->IncreasePowerUpAmount(type, increasePowerUpAmount);
    PowerUpBought.Raise(type);
}

bool PowerUpController::IsPowerUpAvailable(PowerUpTypes type) const {
    if (GetAppropriatePowerUpConfigFromType(type)) return true;
    // Every kind has its configuration, so this is a bare number.
    _logController.Log(ZundLogLevels::Warning, fmt::format("Power Up Not Available -> {}", static_cast<int>(type)));
    return false;
}

void PowerUpController::CrashlyticsLog(const std::string& message) const {
    // Without an analytics controller the message is dropped, so a missing entry can still be
    // added.
    if (AnalyticsController* analytics = Controllers().AnalyticsController) analytics->CrashlyticsLog(message);
}

}  // namespace tandix
