#pragma once

#include "platform/json/Json.h"

namespace tandix {

/// The player is asked for a rating at level `unlock` and every `repeat` levels from there.
struct RateUsUnlockRepeatDTO {
    int unlock = 0;
    int repeat = 0;

    void Fields(json::Fields& f) { f("unlock", unlock)("repeat", repeat); }
};

}  // namespace tandix
