/*
 * Lets the player toggle a booster for the coming level. The selection is not kept in the button
 * but in the list of the player's record, so it outlives the popup.
 */
#include "level_ui/boosters/PreLevelPowerUpItemUI.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "level_ui/boosters/PreLevelPowerUpPopup.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {

void PreLevelPowerUpItemUI::PreparePreLevelPowerUpItemUI() {
    // Must come before Prepare, which would otherwise draw the tick for a kind with no stock.
    if (IsPowerUpSelected() && Stock() <= 0) SetPreLevelPowerUpSelectStatus(false);
    Prepare();
    UpdateShine();
}

bool PreLevelPowerUpItemUI::IsPowerUpSelected() const {
    return std::ranges::count(Controllers().UserController->GetLastSelectedPreLevelPowerUps(), GetPowerUpType()) > 0;
}

void PreLevelPowerUpItemUI::SetPreLevelPowerUpSelectStatus(bool selected) {
    UserController& user = *Controllers().UserController;
    std::vector<PowerUpTypes> choice = user.GetLastSelectedPreLevelPowerUps();
    // Erasing first keeps a kind from being listed twice when it is selected again.
    std::erase(choice, GetPowerUpType());
    if (selected) choice.push_back(GetPowerUpType());
    user.SetLastSelectedPreLevelPowerUps(std::move(choice));
}

void PreLevelPowerUpItemUI::UpdateShine() {
    _usePowerUpButton->SetShining(IsPowerUpUnlocked() && Stock() > 0 && !IsPowerUpSelected());
}

void PreLevelPowerUpItemUI::OnPowerUpButtonClicked() {
    PlayButtonClick();
    _popup.ShinePlayBtn();
    // With nothing in stock the tap leads to the offer and leaves the choice unchanged.
    if (Stock() <= 0) return _popup.ShowBuyPowerUpPopup(GetPowerUpType());
    SetPreLevelPowerUpSelectStatus(!IsPowerUpSelected());
    ArrangePowerUpUI();
    UpdateShine();
}

}  // namespace tandix
