/*
 * Requests the popups for lives, gold, rewards, chests, purchases and the store. Most pass a class
 * and the arguments unchanged to Request. The store methods first turn the scale effect off, and
 * the chest reward writes its own log entry and queues its record directly.
 */
#include "economy/chest/ChestRewardPopup.h"
#include "economy/gold/GoldHelpPopup.h"
#include "economy/offers/RemoveAdsPopup.h"
#include "economy/purchase/GenericIapPopup.h"
#include "economy/purchase/PurchaseResponsePopup.h"
#include "economy/purchase/PurchaseValidatingPopup.h"
#include "economy/rewards/GenericRewardPopup.h"
#include "economy/store/StorePage.h"
#include "guild/popups/LifePopup.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

void PopupController::ShowLifePopup(LifePopupArgs args) {
    Request<LifePopup>(__func__, args);
}

void PopupController::ShowGoldHelpPopup(GoldHelpPopupArgs args) {
    Request<GoldHelpPopup>(__func__, args);
}

void PopupController::ShowGenericRewardPopup(GenericRewardPopUpArgs args) {
    Request<GenericRewardPopup>(__func__, args);
}

void PopupController::ShowGenericIapPopup(GenericIapPopUpArgs args) {
    Request<GenericIapPopup>(__func__, args);
}

void PopupController::ShowChestRewardPopup(ChestRewardRVPopupArgs args) {
    // ChestType must be read for the log before the next line moves args away. The request is
    // logged under "ShowQuestRewardPopup", not under this method's name, with the chest type in
    // the message.
    LogRequest("ShowQuestRewardPopup", "ShowChestRewardPopup: Popup Type -> " + ToString(args.ChestType));
    AddPopupToQueue(MakePopupRecord(std::move(args), MakePopupTemplate<ChestRewardPopup>()));
}

void PopupController::ShowPurchaseValidationPopup(PopupArgs args) {
    Request<PurchaseValidatingPopup>(__func__, args);
}

void PopupController::ShowPurchaseResponsePopup(PurchaseResponsePopupArgs args) {
    Request<PurchaseResponsePopup>(__func__, args);
}

void PopupController::ShowStorePopup(StorePopupArgs args) {
    // The store opens without the scale effect whatever the caller set. ShowStorePage does the
    // same with the same class, so the two differ only in the name they pass.
    args.ShowWithoutScale = true;
    Request<StorePage>(__func__, args);
}

void PopupController::ShowStorePage(StorePopupArgs args) {
    args.ShowWithoutScale = true;
    Request<StorePage>(__func__, args);
}

void PopupController::ShowRemoveAdsPopup(RemoveAdsPopupArgs args) {
    Request<RemoveAdsPopup>(__func__, args);
}

}  // namespace tandix
