/*
 * Keeps the state of a level in play as one JSON file in local storage. `CreateProgressData` joins
 * the given counters with a description of the items, and the other methods write, read or delete
 * the file behind `GetProgressDataPath`. A failed write or delete is logged and not reported to
 * the caller, while a failed load also returns an empty optional.
 */
#include "gameplay/snapshot/SaveProgressController.h"

#include <cmath>

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "gameplay/item/PairMatchItem.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

constexpr int FirstSavedLevel = 2;

Vec3 ToPositiveEuler(const Quat& rotation) {
    Vec3 degrees = ToEuler(rotation);
    // Brings angles into the range from 0 up to 360: -90 becomes 270, and 370 becomes fmod(730,
    // 360) = 10. The full turn is added first because `fmod` keeps the sign of its first argument;
    // this covers angles down to -360.
    for (int axis = 0; axis < 3; ++axis) degrees[axis] = std::fmod(degrees[axis] + 360, 360.0f);
    return degrees;
}

ProgressItem Describe(const PairMatchItem& item) {
    return {.PairMatchItemType = item.PairMatchItemType,
            .IsActivated = item.IsActivated,
            .ItemPosition = item.Position(),
            .ItemRotation = ToPositiveEuler(item.GetNode().Rotation()),
            .ItemScale = item.InitialScale};  // a held item is enlarged, and would come back that way for good
}

}  // namespace

std::string SaveProgressController::GetProgressDataPath() const {
    return Files::DataPath("current_progress");
}

bool SaveProgressController::IsProgressDataExistInLocal() const {
    return Files::Exists(GetProgressDataPath());
}

std::optional<Progress> SaveProgressController::CreateProgressData(
    Progress counters, const std::vector<Handle<PairMatchItem>>& items) const {
    Progress progress = std::move(counters);
    progress.SaveTimestamp = Controllers().TimeController->GetServerUTCTimestamp();
    for (const PairMatchItem* item : items) {
        // Empty handles are passed over, so the saved list can be shorter than `items`. If nothing
        // but empty handles came in, the check below treats the level as having no items.
        if (item) progress.ProgressItems.push_back(Describe(*item));
    }
    // Level 1 yields nothing to save and level 2 is the first that does. Callers have to expect an
    // empty result.
    if (progress.LevelId < FirstSavedLevel || progress.ProgressItems.empty()) return std::nullopt;
    return progress;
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
        // Deleting the file keeps the next load from failing on the same content again. `progress`
        // is still empty here and is returned that way.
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
