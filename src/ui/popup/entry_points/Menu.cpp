/*
 * Queues the nickname popup, with default arguments when the caller passes none.
 */
#include "ui/nickname/NicknamePopup.h"
#include "ui/popup/entry_points/Request.h"

namespace tandix {

void PopupController::ShowNicknamePopup() {
    ShowNicknamePopup({});
}

void PopupController::ShowNicknamePopup(NicknamePopupArgs args) {
    Request<NicknamePopup>(__func__, args);
}

}  // namespace tandix
