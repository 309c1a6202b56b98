/*
 * Requests the nickname, contact, rating and Facebook popups by class through Request. The two
 * methods without parameters supply default arguments themselves.
 */
#include "ui/community/CheckUsOutOnFacebookPopup.h"
#include "ui/community/ContactUsPopup.h"
#include "ui/nickname/NicknamePopup.h"
#include "ui/popup/PopupRequest.h"
#include "ui/rate_us/RateUsPopup.h"

namespace tandix {

void PopupController::ShowNicknamePopup() {
    // The braces build a default NicknamePopupArgs and select the other overload. Both overloads
    // have the same __func__, so the request carries the same name either way.
    ShowNicknamePopup({});
}

void PopupController::ShowNicknamePopup(NicknamePopupArgs args) {
    Request<NicknamePopup>(__func__, args);
}

void PopupController::ShowContactUsPopup(PopupArgs args) {
    Request<ContactUsPopup>(__func__, args);
}

void PopupController::ShowRateUsPopup(RateUsPopupArgs args) {
    Request<RateUsPopup>(__func__, args);
}

void PopupController::ShowCheckUsOutOnFacebookPopup() {
    Request<CheckUsOutOnFacebookPopup>(__func__, PopupArgs());
}

}  // namespace tandix
