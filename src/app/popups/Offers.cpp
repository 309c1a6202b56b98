/*
 * Requests the offer, piggy bank and subscription popups. Nearly all go through Request with a
 * popup class; the flash sale instead logs and queues its own record, because its template comes
 * from the caller. The subscription offers pass a written name in place of __func__.
 */
#include "economy/offers/FlashSalePopup.h"
#include "economy/offers/InAppOfferPopup.h"
#include "economy/offers/IncrementalOfferPopup.h"
#include "economy/offers/SpecialOfferPopup.h"
#include "economy/piggy_bank/PiggyBankCollectPopup.h"
#include "economy/piggy_bank/PiggyBankPopup.h"
#include "economy/subscription/SubscriptionOfferPopups.h"
#include "economy/subscription/SubscriptionRewardPopup.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

void PopupController::ShowInAppOfferPopup(InAppOfferPopupArgs args) {
    Request<InAppOfferPopup>(__func__, args);
}

void PopupController::ShowIncrementalOfferPopup(IncrementalOfferPopupArgs args) {
    Request<IncrementalOfferPopup>(__func__, args);
}

void PopupController::ShowSpecialOfferPopup(SpecialOfferPopupArgs args) {
    Request<SpecialOfferPopup>(__func__, args);
}

// The caller picks the template at run time, so there is no class to give to Request. The method
// therefore does the two steps itself: it logs the request, then queues a record made of the theme
// and the template, which is moved in.
void PopupController::ShowFlashSalePopup(PopupTemplate popupTemplate, const FlashSaleArtSets& theme) {
    LogRequest(__func__, __func__);
    AddPopupToQueue(MakePopupRecord(FlashSalePopupArgs{.Theme = theme}, std::move(popupTemplate)));
}

void PopupController::ShowPiggyBankPopup(PiggyBankPopupArgs args) {
    Request<PiggyBankPopup>(__func__, args);
}

void PopupController::ShowPiggyBankCollectPopup(PiggyBankCollectPopupArgs args) {
    // Set here, so the popup opens without the scale effect whatever the caller asked for.
    args.ShowWithoutScale = true;
    Request<PiggyBankCollectPopup>(__func__, args);
}

void PopupController::ShowSubscriptionRewardPopup(SubscriptionRewardPopupArgs args) {
    Request<SubscriptionRewardPopup>(__func__, args);
}

void PopupController::ShowSubscriptionBasicOfferPopup(SubscriptionOfferPopupArgs args) {
    // The name passed is the popup's, without the "Show" that __func__ would put in front, and it
    // doesn't follow a rename of the method.
    Request<SubscriptionBasicOfferPopup>("SubscriptionBasicOfferPopup", args);
}

void PopupController::ShowSubscriptionAdvancedOfferPopup(SubscriptionOfferPopupArgs args) {
    Request<SubscriptionAdvancedOfferPopup>("SubscriptionAdvancedOfferPopup", args);
}

}  // namespace tandix
