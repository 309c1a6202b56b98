/*
 * Maps the streak event's towers to and from their JSON keys: the outer record holds two lists of
 * towers, and a tower holds its milestones, each level naming its keys in its own Fields.
 */
#pragma once

#include "platform/json/Json.h"
#include "player/network/wire/EventMilestone.h"

#include <string>
#include <vector>

namespace tandix {

struct StreakEventMilestone : EventMilestone {
    int streakRequiredToReach = 0;  // counted from the previous milestone

    // The base writes its keys through the same `f`, so they share one JSON object with the key
    // added here.
    void Fields(json::Fields& f) {
        EventMilestone::Fields(f);
        f("streakRequiredToReach", streakRequiredToReach);
    }
};

/// One tower.
struct StreakEventModelConfig {
    std::string eventConfigID;
    int levelsToLoseBeforeLosingStreak = 0;
    std::vector<StreakEventMilestone> milestones;

    void Fields(json::Fields& f) {
        f("eventConfigID", eventConfigID)("levelsToLoseBeforeLosingStreak", levelsToLoseBeforeLosingStreak);
        f("milestones", milestones);
    }
};

struct StreakEventsModelV2DTO {
    std::vector<StreakEventModelConfig> configs;
    std::vector<StreakEventModelConfig> futureConfigs;  // used once the future cycle is in force

    void Fields(json::Fields& f) { f("configs", configs)("futureConfigs", futureConfigs); }
};

}  // namespace tandix
