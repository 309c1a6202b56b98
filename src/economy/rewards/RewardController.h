#pragma once

#include <string>

#include "platform/runtime/Component.h"

namespace tandix {

struct SeasonalEventReward;

class RewardController : public Component {
public:
    void ClaimSeasonalEventReward(const std::string& eventID, const SeasonalEventReward& eventReward,
                                  bool doubleReward);
};

}  // namespace tandix
