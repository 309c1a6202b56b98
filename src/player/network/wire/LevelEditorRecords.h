#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace tandix {

/// One designed level on its way to or from the backend's admin endpoints.
struct LevelEditorSaveDTO {
    int level = 0;
    std::string levelData;  // standard Base64, with padding, of the UTF-8 bytes of the level's JSON text

    LevelEditorSaveDTO() = default;
    LevelEditorSaveDTO(int levelNumber, const std::string& levelJson);

    /// The level's JSON text; empty when `levelData` is not Base64.
    std::string GetLevelJson() const;

    void Fields(json::Fields& f) { f("level", level)("levelData", levelData); }
};

struct GetEditorLevelResponseDTO {
    bool success = false;  // false in a fresh record; see NetworkController::GetEditorLevelRequest
    std::vector<LevelEditorSaveDTO> levelArray;

    void Fields(json::Fields& f) { f("success", success)("levelArray", levelArray); }
};

}  // namespace tandix
