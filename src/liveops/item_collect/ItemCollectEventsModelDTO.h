/*
 * Describes the collect event's roads as they are read from JSON: a model holds the current and
 * future configurations, and each configuration is an id with its milestones in order.
 */
#pragma once

#include "platform/json/Json.h"
#include "player/network/wire/CatalogueEnums.h"
#include "player/network/wire/EventMilestone.h"

#include <string>
#include <vector>

namespace tandix {

struct ItemCollectEventMilestone : EventMilestone {
    PairMatchItemTypes itemRequired{};
    // Requirements of 10 and 20 put the second milestone at 30 items in all.
    int collectionRequiredToReach = 0;  // counted from the previous milestone

    void Fields(json::Fields& f) {
        // This `Fields` hides the base's, so without the call the base's own fields would be left
        // out.
        EventMilestone::Fields(f);
        f("itemRequired", itemRequired)("collectionRequiredToReach", collectionRequiredToReach);
    }
};

struct ItemCollectEventModelConfig {
    std::string eventConfigID;
    std::vector<ItemCollectEventMilestone> milestones;

    void Fields(json::Fields& f) { f("eventConfigID", eventConfigID)("milestones", milestones); }
};

struct ItemCollectEventsModelDTO {
    std::vector<ItemCollectEventModelConfig> configs;
    std::vector<ItemCollectEventModelConfig> futureConfigs;  // used once the future cycle is in force

    void Fields(json::Fields& f) { f("configs", configs)("futureConfigs", futureConfigs); }
};

}  // namespace tandix
