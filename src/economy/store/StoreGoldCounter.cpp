/*
 * Tunes CurrencyBar's coin flight from a Motion and ties the bar to the player's gold: every gold
 * update passes its gain to OnBalanceChanged.
 */
#include "economy/store/StoreGoldCounter.h"

#include "core/ControllerManager.h"
#include "player/record/UserController.h"

namespace tandix {

StoreGoldCounter::StoreGoldCounter(const Motion& motion) {
    constexpr float SizeOnArrival = 90;
    _coins.from = Vec2(0);  // the middle of the screen
    _coins.randomMinX = _coins.randomMinY = -motion.spread;
    _coins.randomMaxX = _coins.randomMaxY = motion.spread;
    // Dividing by endScale lets coins arrive at 90 units under either motion: 0.35 gives a size of
    // about 257, which shrinks back to 90.
    _coins.size = SizeOnArrival / motion.endScale;
    _coins.peakScale = motion.peakScale;
    _coins.endScale = motion.endScale;
    _coins.lead = 0.1f;
    _coins.shake = 0.3f;
    _coins.sound = nullptr;
    _amountRise = motion.amountRise;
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
