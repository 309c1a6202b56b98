/*
 * Holds the race's settings and names their JSON keys in Fields, with the list of steps nested
 * through TreasureQuestLevelData's own Fields.
 */
#pragma once

#include "platform/json/Json.h"

#include <vector>

namespace tandix {

/// One step of the race.
struct TreasureQuestLevelData {
    int LevelId = 0;
    int MinPlayersCount = 0;
    int MaxPlayersCount = 0;
    int AddedDifficulty = 0;  // tiers

    // The quoted strings are the keys in the JSON; a new member has to be listed here too, or it
    // is left out.
    void Fields(json::Fields& f) {
        f("LevelId", LevelId)("MinPlayersCount", MinPlayersCount)("MaxPlayersCount", MaxPlayersCount);
        f("AddedDifficulty", AddedDifficulty);
    }
};

struct TreasureQuestData {
    // An object made with the defaults leaves the race switched off.
    bool TreasureQuestEnable = false;
    int EventDuration = 0;     // seconds
    int ProgressDuration = 0;  // seconds
    int CoolDownDuration = 0;  // seconds
    int RewardAmount = 0;      // gold, shared by the winners
    int MinLevelToStartEvent = 0;
    std::vector<TreasureQuestLevelData> TreasureQuestLevels;

    void Fields(json::Fields& f) {
        f("TreasureQuestEnable", TreasureQuestEnable)("EventDuration", EventDuration);
        f("ProgressDuration", ProgressDuration)("CoolDownDuration", CoolDownDuration)("RewardAmount", RewardAmount);
        f("MinLevelToStartEvent", MinLevelToStartEvent)("TreasureQuestLevels", TreasureQuestLevels);
    }
};

}  // namespace tandix
