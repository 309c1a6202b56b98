/*
 * Offers the daily challenge through the generic confirm popup, with the play callback from the
 * caller's arguments handed on to it.
 */
#include "liveops/daily_challenge/DailyChallengePopUpArgs.h"
#include "ui/generic/GenericConfirmPopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void PopupController::ShowDailyChallengePopup(DailyChallengePopUpArgs args) {
    LogRequest(__func__, __func__);
    ShowGenericConfirmPopup({args, "Take on today's challenge?", "Play", args.OnPlayButtonClicked});
}

}  // namespace tandix
