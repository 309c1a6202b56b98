/*
 * Lists six general popups, each opened from the menu stage by one call to the popup controller,
 * with no player state set up first. Two get sample text, the message with a line break in it; the
 * other four take no arguments.
 */
#include "drive/Screens.h"
#include "ui/generic/GenericConfirmPopup.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

const Screens GenericScreens{
    {"GenericConfirmPopup", Stage::Menu,
     [](Driver&) { Popups().ShowGenericConfirmPopup({.Header = "Start over?", .ConfirmText = "Yes"}); }},
    {"MessagePopup", Stage::Menu,
     [](Driver&) { Popups().ShowMessagePopup({.Message = "Server Error!\nTry Again Later"}); }},
    {"NoConnectionPopup", Stage::Menu, [](Driver&) { Popups().ShowNoConnectionPopup(); }},
    {"NoGoldWarningPopup", Stage::Menu, [](Driver&) { Popups().ShowNoGoldWarningPopup(); }},
    {"PrivacyPopup", Stage::Menu, [](Driver&) { Popups().ShowPrivacyPopup(); }},
    {"IDFAPopup", Stage::Menu, [](Driver&) { Popups().ShowIDFAPopup(); }},
};

}  // namespace
}  // namespace tandix
