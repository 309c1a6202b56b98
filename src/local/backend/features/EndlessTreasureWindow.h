#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace tandix::backend {

struct RequestContext;

// A player's place in the endless treasure. A window opens at the first fetch after the last one ended, for a fixed
// time, and starts the chain again from its first step.
struct EndlessTreasureWindow {
    static constexpr std::string_view DocumentName = "endlessTreasure";
    static constexpr std::int64_t Seconds = 3 * 24 * 60 * 60;

    int lastClaimed = 0;           // 0 before the first claim of the window
    std::int64_t endsAt = 0;       // unix seconds; 0 before the first window
    std::vector<int> paidSteps{};  // paid steps whose purchase was verified and not yet claimed, in any window

    void Fields(json::Fields& f) { f("lastClaimed", lastClaimed)("endsAt", endsAt)("paidSteps", paidSteps); }
};

/// Called when a payment for a step's product has been verified for the first time: the step may then be claimed.
void CreditEndlessTreasureStep(RequestContext& context, int step);

}  // namespace tandix::backend
