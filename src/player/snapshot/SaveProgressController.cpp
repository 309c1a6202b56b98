#include "player/snapshot/SaveProgressController.h"

#include "platform/storage/Files.h"

namespace tandix {

std::string SaveProgressController::GetProgressDataPath() const {
    return Files::DataPath("current_progress");
}

bool SaveProgressController::IsProgressDataExistInLocal() const {
    return Files::Exists(GetProgressDataPath());
}

void SaveProgressController::SaveProgressDataToLocal(const Progress& progress) const {
    if (Files::Replace(GetProgressDataPath(), json::Write(progress))) return;
    _logController.Log(ZundLogLevels::Warning, "Save progress data local error -> the file could not be written");
}

std::optional<Progress> SaveProgressController::LoadProgressDataFromLocal() const {
    if (!IsProgressDataExistInLocal()) {
        _logController.Log(ZundLogLevels::Warning, "There is no progress data in local!");
        return std::nullopt;
    }
    auto progress = json::Read<Progress>(Files::Read(GetProgressDataPath()).value_or(""));
    if (!progress) {
        DeleteProgressDataFromLocal();
        _logController.Log(ZundLogLevels::Warning, "Load progress data from local error -> the file is unreadable");
    }
    return progress;
}

void SaveProgressController::DeleteProgressDataFromLocal() const {
    if (Files::Delete(GetProgressDataPath())) return;
    _logController.Log(ZundLogLevels::Warning, "Delete progress data from local error -> the file is still there");
}

}  // namespace tandix
