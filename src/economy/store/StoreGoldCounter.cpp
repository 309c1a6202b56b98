#include "economy/store/StoreGoldCounter.h"

#include "core/ControllerManager.h"
#include "player/record/UserController.h"

namespace tandix {

StoreGoldCounter::StoreGoldCounter(float spread, float amountRise) {
    _coins.from = Vec2(0);  // the middle of the screen
    _coins.spread = spread;
    _amountRise = amountRise;
}

void StoreGoldCounter::BuildLayout() {
    BuildBar(Icon::Coin);
}

void StoreGoldCounter::OnCreate() {
    Controllers().UserController->OnGoldUpdated.Add(this, [this](int gain) {
        _groupsDigits = true;
        OnBalanceChanged(gain);
    });
}

int StoreGoldCounter::Balance() const {
    return Controllers().UserController->GetGold();
}

}  // namespace tandix
