/*
 * Defines the requests of the level tools: an admin request that saves or asks for designed
 * levels, and a player request reporting the outcome of a level.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/network/wire/Envelope.h"
#include "player/network/wire/LevelEditorRecords.h"

namespace tandix {

struct SaveEditorLevelRequestDTO : AdminRequestBaseDTO {
    std::string username;
    // No value and an empty vector differ: only the former is null to OmitIfNull and drops the
    // "data" key.
    std::optional<std::vector<LevelEditorSaveDTO>> data;  // absent when the levels are asked for

    void Fields(json::Fields& f) {
        AdminRequestBaseDTO::Fields(f);
        f("username", username).OmitIfNull("data", data);
    }
};

struct LevelAnalyticsDTO : BaseRequestDTO {
    int levelId = 0;
    int levelVersion = 0;
    bool isLevelSuccess = false;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("levelId", levelId)("levelVersion", levelVersion)("isLevelSuccess", isLevelSuccess);
    }
};

}  // namespace tandix
