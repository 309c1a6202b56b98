#include "player/snapshot/SaveProgressController.h"

#include <cmath>

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "gameplay/item/PairMatchItem.h"

namespace tandix {
namespace {

constexpr int FirstSavedLevel = 2;

Vec3 ToPositiveEuler(const Quat& rotation) {
    Vec3 degrees = ToEuler(rotation);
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

// Here rather than beside the file's other members: the items in play are the gameplay's.
std::optional<Progress> SaveProgressController::CreateProgressData(
    Progress counters, const std::vector<Handle<PairMatchItem>>& items) const {
    Progress progress = std::move(counters);
    progress.SaveTimestamp = Controllers().TimeController->GetServerUTCTimestamp();
    for (const PairMatchItem* item : items) {
        if (item) progress.ProgressItems.push_back(Describe(*item));
    }
    if (progress.LevelId < FirstSavedLevel || progress.ProgressItems.empty()) return std::nullopt;
    return progress;
}

}  // namespace tandix
