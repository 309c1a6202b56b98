#include "level_ui/common/GoldCounter.h"

#include "core/ControllerManager.h"
#include "player/record/UserController.h"

namespace tandix {

void GoldCounter::BuildLayout() {
    BuildBar(Icon::Coin);
    _amountRise = 150;
    Controllers().UserController->OnGoldUpdated.Add(this, [this](int change) { OnBalanceChanged(change); });
}

int GoldCounter::Balance() const {
    return Controllers().UserController->GetGold();
}

}  // namespace tandix
