/*
 * Requests the account switch popup under a literal name, passing the arguments on by move.
 */
#include "ui/account/SwitchAccountPopup.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

void PopupController::ShowSwitchAccountPopup(SwitchAccountPopupArgs args) {
    Request<SwitchAccountPopup>("ShowSwitchAccountPopupPopup", std::move(args));
}

}  // namespace tandix
