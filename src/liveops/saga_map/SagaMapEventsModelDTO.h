/*
 * Describes the saga map's configuration and its JSON form: current and future lists of maps, each
 * holding its stages and a final reward. Each struct's `Fields` ties JSON keys to members, and
 * nested structs are reached through their parent's `Fields`.
 */
#pragma once

#include "ads/models/LevelConfig.h"
#include "platform/json/Json.h"
#include "player/network/wire/EventMilestone.h"

#include <string>
#include <vector>

namespace tandix {

/// One stage of a map.
struct SagaMapEventMilestone : EventMilestone {
    PairMatchItemTypes itemRequired{};
    int minItemSpawn = 0;  // per normal level
    int maxItemSpawn = 0;  // per normal level
    int difficultyAdjustment = 0;
    int amountRequiredToAttemptLevel = 0;
    LevelConfig levelConfig;

    void Fields(json::Fields& f) {
        // This `Fields` takes the place of the base one, so without this call the inherited
        // milestone members would be left out of a stage's JSON.
        EventMilestone::Fields(f);
        f("itemRequired", itemRequired)("minItemSpawn", minItemSpawn)("maxItemSpawn", maxItemSpawn);
        f("difficultyAdjustment", difficultyAdjustment)("amountRequiredToAttemptLevel", amountRequiredToAttemptLevel);
        f("levelConfig", levelConfig);
    }
};

/// One map.
struct SagaMapEventModelConfig {
    std::string eventConfigId;
    int iapItemAmountToReward = 0;
    EventMilestone finalReward;
    std::vector<SagaMapEventMilestone> milestones;

    void Fields(json::Fields& f) {
        f("eventConfigId", eventConfigId)("iapItemAmountToReward", iapItemAmountToReward)("finalReward", finalReward);
        f("milestones", milestones);
    }
};

struct SagaMapEventsModelDTO {
    std::vector<SagaMapEventModelConfig> configs;
    std::vector<SagaMapEventModelConfig> futureConfigs;  // used once the future cycle is in force

    // The quoted keys must match the JSON; the member names may differ.
    void Fields(json::Fields& f) { f("configs", configs)("futureConfigs", futureConfigs); }
};

}  // namespace tandix
