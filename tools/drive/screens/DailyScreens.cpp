// The daily features' screens: the login reward three days into its cycle.

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "drive/Screens.h"
#include "liveops/daily_reward/DailyRewardController.h"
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
};

}  // namespace
}  // namespace tandix
