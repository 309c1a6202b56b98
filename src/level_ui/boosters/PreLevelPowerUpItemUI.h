#pragma once

#include "level_ui/boosters/BoosterButton.h"

namespace tandix {

class PreLevelPowerUpPopup;

/// A booster button of the pre-level popup: a tap adds its kind to the player's stored choice, or takes it out.
class PreLevelPowerUpItemUI : public BoosterButton {
public:
    PreLevelPowerUpItemUI(PreLevelPowerUpPopup& popup, PowerUpTypes type) : BoosterButton(type, 210), _popup(popup) {}

    /// A kind that has run out is dropped from the choice.
    void PreparePreLevelPowerUpItemUI();
    bool IsPowerUpSelected() const override;
    void SetPreLevelPowerUpSelectStatus(bool selected);

private:
    void OnPowerUpButtonClicked() override;
    void UpdateShine();

    PreLevelPowerUpPopup& _popup;
};

}  // namespace tandix
