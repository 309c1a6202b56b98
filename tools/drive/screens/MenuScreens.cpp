#include "core/ControllerManager.h"
#include "drive/Screens.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

const Screens MenuScreens{
    {"MainMenuPage", Stage::Menu, [](Driver&) {}},
    {"DailyChallengePage", Stage::Menu, [](Driver& driver) { driver.Do("tap #tab-daily"); }},
    {"TrophyTabUI", Stage::Menu,
     [](Driver& driver) {
         for (const char* command : {"tap #tab-daily", "wait 1", "tap #trophies"}) driver.Do(command);
     }},
    {"TeamTeaserPage", Stage::Menu, [](Driver& driver) { driver.Do("tap #tab-team"); }},
    {"RankingTeaserPage", Stage::Menu, [](Driver& driver) { driver.Do("tap #tab-leaderboard"); }},
    {"NicknamePopup", Stage::Menu, [](Driver&) { Popups().ShowNicknamePopup(); }},
};

}  // namespace
}  // namespace tandix
