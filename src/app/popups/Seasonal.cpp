// The popups of the seasonal event, the daily reward and the wheel, whose templates each sets when it is built.

#include "liveops/daily_reward/DailyRewardPopupArgs.h"
#include "liveops/seasonal/SeasonalEventIAPOfferPopup.h"
#include "liveops/seasonal/SeasonalEventMainPopup.h"
#include "liveops/seasonal/SeasonalEventMenuPopupArgs.h"
#include "liveops/seasonal/SeasonalEventRewardPopup.h"
#include "liveops/seasonal/SeasonalEventRewardPopupArgs.h"
#include "liveops/seasonal/SeasonalEventStarterPopup.h"
#include "liveops/wheel/WheelOfFortunePopupArgs.h"
#include "ui/popup/PopupRequest.h"
#include "ui/popup/StickerInfoHost.h"

namespace tandix {
// The popups of the event itself are requested by class, with their arguments moved on. The daily
// reward and the wheel further down are requested by name.
void PopupController::ShowSeasonalEventMainPopup(SeasonalEventMainPopupArgs args) {
    Request<SeasonalEventMainPopup>(__func__, std::move(args));
}

void PopupController::ShowSeasonalEventIAPOfferPopup(PopupArgs args) {
    Request<SeasonalEventIAPOfferPopup>(__func__, std::move(args));
}

// Supplies default arguments and leaves the request to the overload below, so both ways in are
// handled alike and carry the same name.
void PopupController::ShowSeasonalEventRewardPopup() {
    ShowSeasonalEventRewardPopup(SeasonalEventRewardPopupArgs());
}

void PopupController::ShowSeasonalEventRewardPopup(SeasonalEventRewardPopupArgs args) {
    Request<SeasonalEventRewardPopup>(__func__, std::move(args));
}

void PopupController::ShowSeasonalEventStarterPopup(PopupArgs args) {
    // The last argument is all that separates the two starter popups besides the method name:
    // false here, true for the color variant. Both use the same popup class, so a change to it
    // affects both.
    Request<SeasonalEventStarterPopup>(__func__, std::move(args), false);
}

void PopupController::ShowColorSeasonalEventStarterPopup(PopupArgs args) {
    Request<SeasonalEventStarterPopup>(__func__, std::move(args), true);
}

void PopupController::ShowSeasonalEventMultiplierTimeoutWarningPopup(BoosterMultiplierTimeoutPopupArgs args) {
    Request<SeasonalEventMultiplierTimeoutWarningPopup>(__func__, std::move(args));
}

// Not queued: only the event's main popup answers, and only while it is the active one.
void PopupController::ShowSeasonalEventStickerInfoPopup() {
    // The cast yields null when no popup is active, and also when the active one doesn't implement
    // StickerInfoHost. In either case the call does nothing: no request is kept for later. Going
    // through the interface means that this method needs no knowledge of the popup's class.
    if (auto* host = dynamic_cast<StickerInfoHost*>(GetCurrentActivePopup())) host->ShowStickerPopup();
}

// Named by a string, so a misspelling would compile. Share gets the arguments by move, as it does
// for the wheel.
void PopupController::ShowDailyRewardPopup(DailyRewardPopupArgs args) {
    RequestFeature("DailyRewardPopup", __func__, __func__, Share(std::move(args)));
}

void PopupController::ShowWheelOfFortunePopup(WheelOfFortunePopupArgs args) {
    RequestFeature("WheelOfFortunePopup", __func__, __func__, Share(std::move(args)));
}

}  // namespace tandix
