/*
 * Requests the daily challenge popup by its class, under the method's name, moving the arguments
 * on to Request.
 */
#include "liveops/daily_challenge/DailyChallengePopUpArgs.h"
#include "liveops/daily_challenge/DailyChallengePopup.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

void PopupController::ShowDailyChallengePopup(DailyChallengePopUpArgs args) {
    Request<DailyChallengePopup>(__func__, std::move(args));
}

}  // namespace tandix
