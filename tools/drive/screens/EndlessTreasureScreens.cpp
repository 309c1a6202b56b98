// The endless treasure's screens: its column at a chest, a paid and a free step, the last two steps, a chest's goods
// on the reward panel, and the menu with the chain's button.

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "drive/Screens.h"
#include "events/endless_treasure/EndlessTreasureController.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr int WindowLeft = 2 * 86400 + 5 * 3600 + 17 * 60;

EndlessTreasureController& Treasure() {
    return *Controllers().EndlessTreasureController;
}

/// A returning player in the middle of a window, with `claimed` steps behind them.
void StartWindow(Driver& driver, int claimed) {
    driver.Do("give level 30");
    if (Player().GetSessionCount() <= 1) Player().IncreaseSessionCount();
    Player().SetEndlessTreasureLastClaimRewardIndex(claimed);
    Player().SetEndlessTreasureEndTimestamp(ServerNow() + WindowLeft);
}

void OpenColumn(Driver& driver, int claimed) {
    StartWindow(driver, claimed);
    Treasure().ShowEndlessTreasurePopup(claimed + 1);
    driver.Do("wait 1");
}

// The backend's answer is stood in for, so that the sample leaves its chain alone.
void OpenChestReward(Driver& driver) {
    OpenColumn(driver, 2);
    driver.Do("fault /endlessTreasure/claimEndlessTreasureReward code 0");
    driver.Do("tap #claim-step-3");
    driver.Do("wait 1");
    driver.Do("fault /endlessTreasure/claimEndlessTreasureReward off");
}

const Screens EndlessTreasureScreens{
    {"EndlessTreasurePopup", Stage::Menu, [](Driver& driver) { OpenColumn(driver, 2); }},
    {"EndlessTreasurePopupLastSteps", Stage::Menu, [](Driver& driver) { OpenColumn(driver, 22); }},
    {"EndlessTreasureChestReward", Stage::Menu, OpenChestReward},
    {"EndlessTreasureBarUI", Stage::Menu,
     [](Driver& driver) {
         StartWindow(driver, 5);
         Treasure().OnEndlessTreasureEventReceived.Raise();
         driver.Do("wait 1");
     }},
};

}  // namespace
}  // namespace tandix
