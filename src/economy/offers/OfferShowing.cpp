/*
 * Remembers under a key when something was last shown, in server time; callers record each showing
 * themselves, since the check stores nothing.
 */
#include "economy/offers/OfferShowing.h"

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "platform/storage/Prefs.h"

namespace tandix {

bool IsDailyShowingDue(const std::string& key) {
    return Controllers().TimeController->CheckCurrentDayFutureFromGivenUTCTimestamp(Prefs::GetInt(key));
}

void RecordShowing(const std::string& key) {
    Prefs::SetInt(key, Controllers().TimeController->GetServerUTCTimestamp());
}

}  // namespace tandix
