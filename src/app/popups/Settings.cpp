#include "core/settings/SettingsPopup.h"
#include "core/settings/TermsOfServiceUpdatePopup.h"
#include "core/support/HelpAndSupportPopup.h"
#include "ui/popup/PopupRequest.h"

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
