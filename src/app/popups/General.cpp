/*
 * Each method here shows one general popup by passing its popup class, the method's own name from
 * __func__ and the caller's arguments to Request. The class is fixed at compile time, so a new
 * popup needs its header included here, and renaming a method changes the name passed along.
 */
#include "ui/generic/GenericConfirmPopup.h"
#include "ui/generic/IDFAPopup.h"
#include "ui/generic/MessagePopup.h"
#include "ui/generic/NoConnectionPopup.h"
#include "ui/generic/NoGoldWarningPopup.h"
#include "ui/generic/PrivacyPopup.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

void PopupController::ShowMessagePopup(MessagePopupArgs args) {
    Request<MessagePopup>(__func__, args);
}

void PopupController::ShowGenericConfirmPopup(GenericConfirmPopupArgs args) {
    Request<GenericConfirmPopup>(__func__, args);
}

void PopupController::ShowNoConnectionPopup(PopupArgs args) {
    Request<NoConnectionPopup>(__func__, args);
}

void PopupController::ShowNoGoldWarningPopup(PopupArgs args) {
    Request<NoGoldWarningPopup>(__func__, args);
}

void PopupController::ShowPrivacyPopup(PopupArgs args) {
    Request<PrivacyPopup>(__func__, args);
}

void PopupController::ShowIDFAPopup(PopupArgs args) {
    Request<IDFAPopup>(__func__, args);
}

}  // namespace tandix
