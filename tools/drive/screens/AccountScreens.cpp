/*
 * Lists two named samples opened from the menu stage: the switch-account popup with a made-up
 * nickname and level, and the sign-in screen.
 */
#include "drive/Screens.h"
#include "local/sdk/SignInScreen.h"
#include "ui/account/SwitchAccountPopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

const Screens AccountScreens{
    {"SwitchAccountPopup", Stage::Menu,
     [](Driver&) { Popups().ShowSwitchAccountPopup({.SwitchNickname = "MatchMaster", .SwitchLevel = 128}); }},
    {"SignInScreen", Stage::Menu, [](Driver&) { ShowSignInScreen("Social Network", {}); }},
};

}  // namespace
}  // namespace tandix
