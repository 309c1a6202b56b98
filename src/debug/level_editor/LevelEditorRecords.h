#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace tandix {

struct LevelEditorSaveDTO {
    int level = 0;
    std::string levelData;  // Base64 of the level's JSON text

    void Fields(json::Fields& f) { f("level", level)("levelData", levelData); }
};

struct GetEditorLevelResponseDTO {
    bool success = false;  // set by the client once a valid answer was read
    std::vector<LevelEditorSaveDTO> levelArray;

    void Fields(json::Fields& f) { f("success", success)("levelArray", levelArray); }
};

}  // namespace tandix
