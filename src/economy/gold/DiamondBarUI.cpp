/*
 * Feeds the shared currency bar with the player's diamonds and redraws it at each diamond update;
 * a new fly-in leaves one under way to land.
 */
#include "economy/gold/DiamondBarUI.h"

#include "core/ControllerManager.h"
#include "player/record/UserController.h"

namespace tandix {

void DiamondBarUI::BuildLayout() {
    BuildBar(Icon::Diamond);
    _coins.shake = 0.3f;  // each arrival shakes the icon, silently
    _coins.sound = nullptr;
    _endsRunningFlight = false;
}

void DiamondBarUI::OnCreate() {
    Controllers().UserController->OnDiamondUpdated.Add(this, &DiamondBarUI::Redraw);
}

int DiamondBarUI::Balance() const {
    return Controllers().UserController->GetDiamond();
}

}  // namespace tandix
