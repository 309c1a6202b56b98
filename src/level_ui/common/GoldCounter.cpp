#include "level_ui/common/GoldCounter.h"

#include "core/ControllerManager.h"
#include "player/record/UserController.h"

namespace tandix {

void GoldCounter::BuildLayout() {
    BuildBar(Icon::Coin);
    _amountRise = 150;
    Controllers().UserController->OnGoldUpdated.Add(this, &GoldCounter::OnGoldUpdated);
}

int GoldCounter::Balance() const {
    return Controllers().UserController->GetGold();
}

void GoldCounter::OnGoldUpdated(int gain) {
    if (gain > 0) {
        Collect(gain, true, Vec2(0), {});
    } else {
        Redraw();
    }
}

}  // namespace tandix
