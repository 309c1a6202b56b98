#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

struct SeasonalEventReward;

class SeasonalEventController : public Component {
public:
    // The matches a tier needs, and its reward: 0 and null while no event is running.
    int GetMatchScoreReq(int /*index*/) const { return 0; }
    const SeasonalEventReward* GetReward(int /*index*/) const { return nullptr; }
};

}  // namespace tandix
