#pragma once

#include <optional>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "platform/ui/Image.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

/// Saves gold from every won level, which the player gets by buying the bank. Its contents are in the player record.
class PiggyBankController : public Component {
public:
    static constexpr int GoldPerLevel = 50;

    Event<> OnPurchasePiggyBankStart;
    Event<> OnPurchasePiggyBankSuccess;
    Event<> OnPiggyBankPopupOpen;
    Event<> OnPiggyBankPopupClose;
    Event<> OnPiggyBankPurchased;  // the bank is empty by then

    bool IsPiggyBankAvailable() const;
    bool IsPiggyBankFull() const;
    void IncreasePiggyBankCollectedGoldCount();

    // While the upgrade experiment is off, every tier answers as the default one.
    /// The least gold with which it can be broken.
    int GetAppropriatePiggyBankUnlockMinGold(PiggyBankUpgradeTiers tier) const;
    /// Its capacity.
    int GetAppropriatePiggyBankUnlockMaxGold(PiggyBankUpgradeTiers tier) const;
    Image GetAppropriatePiggyBankUpgradeMenuIconSprite(PiggyBankUpgradeTiers tier) const;
    Image GetAppropriatePiggyBankUpgradePopupIconSprite(PiggyBankUpgradeTiers tier) const;

    static PiggyBankUpgradeTiers GetLastPiggyBankUpgradeTier() { return PiggyBankUpgradeTiers::UpgradeTier1; }
    static PiggyBankUpgradeTiers GetNextPiggyBankUpgradeTier(PiggyBankUpgradeTiers tier);

    bool ShouldShowPiggyBankPopupAutomatic() const;
    void ShowPiggyBankPopupAutomatic();
    void ShowPiggyBankPopup();

    /// Spends a token on the backend and pays the bank out, also when the screen that asked has closed meanwhile.
    void ClaimPiggyBankToken(Callback<bool /*isPaidOut*/> onComplete);
    /// Pays out a token claim whose answer this run or an earlier one never heard, when the backend counted it.
    void SettleUnheardTokenClaim();
    /// What follows every break: the upgrade and `OnPiggyBankPurchased`.
    void OnPiggyBankPurchasedCallback();

private:
    void OnStart() override;
    void PayOut();
    /// Asks how many tokens the backend has left, and pays out a noted claim that was counted there. Calls `then` with
    /// whether it paid and the tokens left, or with nullopt when no answer came.
    void SettleNotedClaim(Callback<std::optional<bool>, int> then);

    ZundLogController _logController{ZundLogLevels::Log, "PiggyBankController"};
};

}  // namespace tandix
