#pragma once

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

/// The win streak, whose tier decides which UFO opens the next level.
class CrownRushController : public Component {
public:
    /// The pairs that the UFO of that tier beams up.
    static int GetCollectPairCountFromCrownRushTier(CrownRushTiers tier);

    bool IsCrownRushAvailable() const;
    /// Ends the stored streak. Every level starts with this, so only a win carries the streak on.
    void ResetLaserRushTier();
    /// Stores one tier above the one that the level started with.
    void RaiseCrownRushTierFromSessionData();

private:
    ZundLogController _logController{ZundLogLevels::Log, "CrownRushController"};
};

}  // namespace tandix
