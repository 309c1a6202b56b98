#pragma once

#include <vector>

#include "platform/ui/Builder.h"
#include "player/network/wire/UserEnums.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PreLevelPowerUpPopupArgs.h"

namespace tandix {

class ButtonWidget;
class PreLevelPowerUpItemUI;

/// The step before a level, where the player picks the boosters to start with.
class PreLevelPowerUpPopup : public Popup {
public:
    explicit PreLevelPowerUpPopup(bool hasCrownRushPanel) : _hasCrownRushPanel(hasCrownRushPanel) {}

    void ShowBuyPowerUpPopup(PowerUpTypes type);
    void ShinePlayBtn();

private:
    void ArrangePopup() override;
    Ui BuildBoosters();
    Ui BuildCrownRushPanel();
    Ui BuildPlayButton(Action onTap, int price = 0);
    Ui BuildDailyPlayControls();
    bool CostsToReplay() const;
    /// Opens a new popup like this one.
    Action Reopen() const;

    void OnPlayButtonClicked();
    void OnDailyPlayButtonClicked();
    /// The video of a daily replay was watched.
    void OnRewardedVideoWatched();
    void Play();
    static void StoreChoice();
    void OnCrownRushInfoButtonClicked();
    void OnCloseButtonClicked() override;
    void OnHandleBackButton() override;

    bool _hasCrownRushPanel;
    std::vector<Handle<PreLevelPowerUpItemUI>> _preLevelPowerUpItemUIList;
    Handle<ButtonWidget> _playButton;
};

}  // namespace tandix
