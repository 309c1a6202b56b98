/*
 * Requests the popups of three recurring events: item collecting, the streak and the saga map.
 * Each has a start, a progress and an end popup, and the three sets are built alike, so a change
 * to one usually belongs in the others too. Requests carry the method's own name through __func__.
 */
#include "liveops/cyclic/ui/CyclicEventPopupArgs.h"
#include "liveops/item_collect/ItemCollectEventPopups.h"
#include "liveops/item_collect/ItemCollectProgressPopup.h"
#include "liveops/saga_map/SagaMapEventPopups.h"
#include "liveops/saga_map/SagaMapEventProgressPopup.h"
#include "liveops/streak/StreakEventPopups.h"
#include "liveops/streak/StreakEventProgressPopup.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

// The flag tells the popup whether it was opened from the starter popup; the empty braces leave
// the first part of the arguments at its defaults. The streak and saga map versions work the same
// way.
void PopupController::ShowItemCollectEventProgressPopup(bool fromStarterPopup) {
    Request<ItemCollectProgressPopup>(__func__, CyclicEventPopupArgs{{}, fromStarterPopup});
}

void PopupController::ShowItemCollectEventStartPopup() {
    Request<ItemCollectEventStarterPopup>(__func__, PopupArgs());
}

void PopupController::ShowItemCollectEventEndPopup() {
    Request<ItemCollectEventEndPopup>(__func__, PopupArgs());
}

void PopupController::ShowStreakEventProgressPopup(bool fromStarterPopup) {
    Request<StreakEventProgressPopup>(__func__, CyclicEventPopupArgs{{}, fromStarterPopup});
}

void PopupController::ShowStreakEventStartPopup() {
    Request<StreakEventStarterPopup>(__func__, PopupArgs());
}

void PopupController::ShowStreakEventEndPopup() {
    Request<StreakEventEndPopup>(__func__, PopupArgs());
}

void PopupController::ShowSagaMapEventProgressPopup(bool fromStarterPopup) {
    Request<SagaMapEventProgressPopup>(__func__, CyclicEventPopupArgs{{}, fromStarterPopup});
}

void PopupController::ShowSagaMapEventStartPopup() {
    Request<SagaMapEventStarterPopup>(__func__, PopupArgs());
}

void PopupController::ShowSagaMapEventEndPopup() {
    Request<SagaMapEventEndPopup>(__func__, PopupArgs());
}

}  // namespace tandix
