#include "core/Shorthands.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "platform/runtime/Saturating.h"
#include "player/record/UserController.h"

namespace tandix {

UserController& Player() {
    return *Controllers().UserController;
}

int UserLevel() {
    return Player().GetUserLevel();
}

int ServerNow() {
    return Controllers().TimeController->GetServerUTCTimestamp();
}

int SecondsUntil(int timestamp) {
    return std::max(0, SaturatingSubtract(timestamp, ServerNow()));
}

}  // namespace tandix
