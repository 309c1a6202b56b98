/*
 * Converts a level's JSON text to the Base64 kept in a save record and back.
 */
#include "player/network/wire/LevelEditorRecords.h"

#include "platform/crypto/Crypto.h"

namespace tandix {

LevelEditorSaveDTO::LevelEditorSaveDTO(int levelNumber, const std::string& levelJson)
    : level(levelNumber), levelData(crypto::ToBase64(levelJson)) {}

std::string LevelEditorSaveDTO::GetLevelJson() const {
    // An empty result can also mean that the stored text was itself empty.
    return crypto::FromBase64(levelData).value_or("");
}

}  // namespace tandix
