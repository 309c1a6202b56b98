#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// The player's standing in the seasonal event.
class SELeaderboardController : public Object {
public:
    /// No run has ended with the player in it, so there is no reward to show.
    void CheckForLeaderboardRewards() {}
};

}  // namespace tandix
