/*
 * Lays out the two in-level booster buttons and gives access to them by index.
 */
#include "level_ui/boosters/PowerUpUI.h"

#include "level_ui/boosters/PowerUpItemUI.h"
#include "platform/ui/Ui.h"

namespace tandix {

void PowerUpUI::BuildLayout() {
    const auto button = [this](PowerUpTypes type) {
        return View<PowerUpItemUI>(_scene, type).Bind(_powerUpItemUIList);
    };
    // The order here fixes the indices: the braces run left to right and each button is appended,
    // so Hint is 0 and FreezeTime 1, as the header's constants expect.
    Row({button(PowerUpTypes::Hint), Spacer(), button(PowerUpTypes::FreezeTime)}).FillWidth().Padding({14, 0});
}

void PowerUpUI::PreparePowerUpUI() {
    SetVisible(true);
    for (PowerUpItemUI* button : _powerUpItemUIList) button->PreparePowerUpItemUI();
}

Vec2 PowerUpUI::GetPowerUpUIPosition(int powerUpIndex) const {
    if (powerUpIndex < 0 || powerUpIndex >= std::ssize(_powerUpItemUIList)) return Vec2(0);
    return _powerUpItemUIList[powerUpIndex]->CanvasPosition();
}

}  // namespace tandix
