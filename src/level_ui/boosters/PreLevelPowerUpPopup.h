#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/WallClock.h"
#include "platform/ui/Builder.h"
#include "player/network/wire/UserEnums.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class PreLevelPowerUpItemUI;

enum class ShowPreLevelPowerUpLocations : std::uint8_t { MainMenu, InGame };

struct PreLevelPowerUpPopupArgs : PopupArgs {
    DateTime SelectedDate;       // the zero date unless it is a daily challenge
    bool HasReplayCost = false;  // for the challenge of a past day
    int Level = 0;
    bool ShowCloseButton = false;
    ShowPreLevelPowerUpLocations ShowPreLevelPowerUpLocation = ShowPreLevelPowerUpLocations::MainMenu;
    Action OnPlayButtonClicked;
};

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
