/*
 * Common ground for the economy tests: short ways to the controllers, the server's time and the
 * booster stock, and a purchase carried through the store's dialog.
 */
#pragma once

#include "core/time/TimeController.h"
#include "economy/boosters/PowerUpController.h"
#include "economy/lives/LifeController.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardController.h"
#include "support/SignedInTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {

/// A signed-in player in the menu, with no popup open.
class EconomyTest : public SignedInTest {
protected:
    void SetUp() override {
        // The menu must be reached before "home" can clear away the popups that came up with it.
        WaitForMenu();
        Do("home");
    }

    static LifeController& Lives() { return *Controllers().LifeController; }
    static RewardController& Rewards() { return *Controllers().RewardController; }
    static PurchaseController& Purchases() { return *Controllers().PurchaseController; }
    // Uses the server's clock and not the device's, so it moves with a debug or backend offset.
    static int Now() { return Controllers().TimeController->GetServerUTCTimestamp(); }
    static int Stock(PowerUpTypes type) {
        return Controllers().PowerUpController->GetAppropriatePowerUpDataFromType(type).powerUpAmount;
    }
    // Keeps a reference to the counter, which must therefore outlive the action. Unowned ties it
    // to no object.
    static Action Counting(int& calls) {
        return {Unowned, [&calls] { ++calls; }};
    }

    /// Agrees to the store's dialog, and leaves time for the verification.
    void Pay() { Do("until button #store-pay\ntap #store-pay\nwait 1"); }
    void Buy(ProductTypes productType) {
        // This only starts the purchase; it is paid for once Pay has answered the dialog.
        Purchases().BuyProduct(productType);
        Pay();
    }
};

}  // namespace tandix
