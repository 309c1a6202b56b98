/*
 * Requests the settings, help and terms of service popups, each by its class and under its
 * method's name, with plain PopupArgs passed through unchanged.
 */
#include "ui/popup/PopupRequest.h"
#include "ui/settings/SettingsPopup.h"
#include "ui/settings/TermsOfServiceUpdatePopup.h"
#include "ui/support/HelpAndSupportPopup.h"

namespace tandix {

void PopupController::ShowSettingsPopup(PopupArgs args) {
    Request<SettingsPopup>(__func__, args);
}

void PopupController::ShowHelpAndSupportPopup(PopupArgs args) {
    Request<HelpAndSupportPopup>(__func__, args);
}

void PopupController::ShowUpdatedTOSPopup(PopupArgs args) {
    Request<TermsOfServiceUpdatePopup>(__func__, args);
}

}  // namespace tandix
