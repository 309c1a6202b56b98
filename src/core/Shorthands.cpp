/*
 * Forwards common questions to the registry's controllers, and the user level to GroundSources(),
 * which must be filled in by then.
 */
#include "core/Shorthands.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/CoreSources.h"
#include "core/time/TimeController.h"
#include "platform/runtime/Saturating.h"

namespace tandix {

UserController& Player() {
    return *Controllers().UserController;
}

int UserLevel() {
    return GroundSources().userLevel();
}

int ServerNow() {
    return Controllers().TimeController->GetServerUTCTimestamp();
}

int SecondsUntil(int timestamp) {
    // With the server at 1000, 1060 gives 60 and 900 gives 0; the saturating subtraction keeps
    // extreme timestamps from overflowing.
    return std::max(0, SaturatingSubtract(timestamp, ServerNow()));
}

}  // namespace tandix
