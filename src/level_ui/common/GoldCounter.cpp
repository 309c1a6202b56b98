#include "level_ui/common/GoldCounter.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "player/record/UserController.h"

namespace tandix {

void GoldCounter::BuildLayout() {
    BuildBar(Icon::Coin);
    _amountRise = 150;
    // Silent coins that pop up near the bar a tenth of a second after the gain, then shrink on their way in; the
    // icon shakes as each lands.
    _coins.lead = 0.1f;
    _coins.randomMinX = _coins.randomMinY = -50;
    _coins.randomMaxX = _coins.randomMaxY = 50;
    _coins.size = 242;
    _coins.peakScale = 0.52f;
    _coins.endScale = 0.35f;
    _coins.shake = 0.3f;
    _coins.sound = nullptr;
    Controllers().UserController->OnGoldUpdated.Add(this, [this](int change) { OnBalanceChanged(change); });
}

int GoldCounter::Balance() const {
    return std::max(Controllers().UserController->GetGold() - _held, 0);
}

void GoldCounter::Hold(int amount) {
    _held = amount;
    Redraw();
}

}  // namespace tandix
