#include "economy/gold/DiamondBarUI.h"

#include "core/ControllerManager.h"
#include "player/record/UserController.h"

namespace tandix {

void DiamondBarUI::BuildLayout() {
    BuildBar(Icon::Diamond);
    _coins.sound = Sounds::DiamondCollect;
}

void DiamondBarUI::OnCreate() {
    Controllers().UserController->OnDiamondUpdated.Add(this, &DiamondBarUI::Redraw);
}

int DiamondBarUI::Balance() const {
    return Controllers().UserController->GetDiamond();
}

}  // namespace tandix
