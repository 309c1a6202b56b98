#pragma once

#include "events/common/TimedEventBarUI.h"
#include "player/network/wire/ReturnCodes.h"

namespace tandix {

struct ItemRewards;

/// The pass's button on the menu: the time left in the season, the popup on a tap, and the popup again, with premium
/// revealed, once a purchase has reached the backend. It hides when the season ends, and for a player without
/// premium once every free tier is claimed.
class BattlePassBarUI : public TimedEventBarUI {
public:
    BattlePassBarUI();

    void OnBattlePassButtonClicked();
    /// Shows or hides the whole bar; a hidden bar stops its countdown and listens to nothing.
    void SetBattlePassBarStatus(bool status) { SetBarStatus(status); }
    void StopBattlePassTimerCoroutine() { StopTimerCoroutine(); }

private:
    void BuildLayout() override;
    bool IsFeatureRunning() const override;
    int GetRemainingSeconds() const override;
    bool IsFeatureFinished() override;
    void SubscribeToFeature() override;
    void UnsubscribeFromFeature() override;

    void OnBattlePassClaimStart();
    void OnBattlePassClaimSuccess(const ItemRewards& itemRewards);
    void OnBattlePassClaimFail(ReturnCodes returnCode);
    void OnBattlePassPopupOpen();
    void OnBattlePassPopupClose();
    void OnBattlePassPurchaseInformSuccess();
    void OnBattlePassPurchaseInformFail(ReturnCodes returnCode);
};

}  // namespace tandix
