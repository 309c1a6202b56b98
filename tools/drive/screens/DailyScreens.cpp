// The daily features' screens: the login reward three days into its cycle, and the lucky wheel.

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "drive/Screens.h"
#include "liveops/daily_reward/DailyRewardController.h"
#include "liveops/wheel/WheelOfFortuneController.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

const Screens DailyScreens{
    {"DailyRewardPopup", Stage::Menu,
     [](Driver& driver) {
         Player().SetDailyRewardLastClaimDayIndex(3);
         Controllers().DailyRewardController->ShowDailyRewardPopup(4);
         driver.Do("wait 1.5");
     }},
    {"WheelOfFortunePopup", Stage::Menu,
     [](Driver& driver) {
         Controllers().WheelOfFortuneController->ShowWheelOfFortunePopup();
         driver.Do("wait 1");
     }},
};

}  // namespace
}  // namespace tandix
