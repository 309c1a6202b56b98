/*
 * Passes the caller's record on unchanged to `Request`, which logs the entry point's name and
 * queues the matching popup.
 */
#include "ui/generic/GenericConfirmPopup.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/entry_points/Request.h"

namespace tandix {

void PopupController::ShowMessagePopup(MessagePopupArgs args) {
    Request<MessagePopup>(__func__, args);
}

void PopupController::ShowGenericConfirmPopup(GenericConfirmPopupArgs args) {
    Request<GenericConfirmPopup>(__func__, args);
}

}  // namespace tandix
