#pragma once

#include "platform/json/Json.h"

#include <string>
#include <vector>

namespace tandix {

/// One slot of the rotation.
struct CyclicEvent {
    std::string eventType;           // "collect", "saga" or "streak"
    int eventDurationInSeconds = 0;  // 0 means three days

    void Fields(json::Fields& f) { f("eventType", eventType)("eventDurationInSeconds", eventDurationInSeconds); }
};

struct EventCycleModelV2DTO {
    int startTimestamp = 0;
    int futureEventCycleStartTimestamp = 0;  // 0 or less: no future cycle
    int startingLevel = 0;
    std::vector<CyclicEvent> eventCycle;
    std::vector<CyclicEvent> futureEventCycle;

    void Fields(json::Fields& f) {
        f("startTimestamp", startTimestamp)("futureEventCycleStartTimestamp", futureEventCycleStartTimestamp);
        f("startingLevel", startingLevel)("eventCycle", eventCycle)("futureEventCycle", futureEventCycle);
    }
};

}  // namespace tandix
