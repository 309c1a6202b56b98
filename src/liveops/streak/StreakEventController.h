#pragma once

#include "liveops/cyclic/CyclicEventControllerBase.h"

namespace tandix {

/// The rotating event that rewards wins in a row.
class StreakEventController : public CyclicEventControllerBase {
public:
    std::string GetEventType() const override { return "streak"; }

    /// The wins in a row towards the next milestone.
    int GetStreakNumber() const;
};

}  // namespace tandix
