#pragma once

#include <string>
#include <vector>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {

/// How one kind of booster is shown and sold.
struct PowerUpConfig {
    PowerUpTypes PowerUpType{};
    const char* PowerUpName = "";
    const char* PowerUpDescription = "";
    const char* PowerUpSpriteSmall = "";  // asset names
    const char* PowerUpSpriteBig = "";
    int PowerUpRequiredGoldAmount = 0;  // for one pack
};

/// Knows the kinds of booster and changes the player's stock of them. Their effects are applied elsewhere.
class PowerUpController : public Component {
public:
    static constexpr int PackSize = 3;

    /// A booster button asks for a use.
    Event<PowerUpTypes> PowerUpPrepared;
    /// After the stock has gone down. The rotating event in force hears it first: it is subscribed as the
    /// controllers are wired, before any screen.
    Event<PowerUpTypes> PowerUpUsed;
    Event<PowerUpTypes> PowerUpBought;

    /// The player's own entry for that kind, so later changes of the stock show through it; it stands until a kind
    /// that was never owned is added. A kind that was never owned is given its starting stock first.
    const PowerUpDTO& GetAppropriatePowerUpDataFromType(PowerUpTypes type);
    /// Null for a number that is no kind.
    const PowerUpConfig* GetAppropriatePowerUpConfigFromType(PowerUpTypes type) const;
    std::vector<PowerUpTypes> GetUnlockedPowerUpTypesList() const;
    int GetPowerUpRequiredLevelToOpen(PowerUpTypes type) const;

    void PreparePowerUp(PowerUpTypes type);
    /// Takes one from the stock, once its effect has been applied.
    void UsePowerUp(PowerUpTypes type);
    /// One pack. The caller checks the balance.
    void BuyPowerUp(PowerUpTypes type, const std::string& transaction);
    /// For rewards. A number that is no kind adds nothing.
    void BuyPowerUpWithoutGold(PowerUpTypes type, int increasePowerUpAmount);
    /// Whether the number is a kind, with its configuration; when not, writes "Power Up Not Available -> {0}".
    bool IsPowerUpAvailable(PowerUpTypes type) const;

    void CrashlyticsLog(const std::string& message) const;

private:
    ZundLogController _logController{ZundLogLevels::Log, "PowerUpController"};
};

}  // namespace tandix
