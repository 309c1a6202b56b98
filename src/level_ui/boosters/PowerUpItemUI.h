#pragma once

#include "level_ui/boosters/BoosterButton.h"

namespace tandix {

class LevelScene;

/// A booster button of the level: a tap uses one, or offers a pack when there is none.
class PowerUpItemUI : public BoosterButton {
public:
    PowerUpItemUI(LevelScene& scene, PowerUpTypes type);

    void PreparePowerUpItemUI() { Prepare(); }
    /// Pulses every few seconds, to draw the eye, until it is stopped or used.
    void StartShowOffSequence();
    void StopShowOffSequence();
    bool IsShowingOff() const { return _showOff.IsRunning(); }
    /// Whether any pair is still waiting to be played.
    bool IsGameInProgressMode() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPowerUpButtonClicked() override;
    void OfferPack();
    void OnOfferClosed();
    void OnPowerUpUsed(PowerUpTypes type);
    void OnPowerUpBought(PowerUpTypes type);
    Task ShowOff();

    LevelScene& _scene;
    TaskHandle _showOff;
    Tween _showOffSequence;
};

}  // namespace tandix
