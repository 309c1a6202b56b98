#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "player/snapshot/Progress.h"

namespace tandix {

class PairMatchItem;

/// Owns the file that holds the one snapshot of a level in mid-play. A failure is logged and play goes on.
class SaveProgressController : public Component {
public:
    std::string GetProgressDataPath() const;
    bool IsProgressDataExistInLocal() const;

    /// Completes `counters` with the time and the items. Nothing for the first level or an empty tray. Defined
    /// with the items, in gameplay/snapshot/SaveProgressControllerItems.cpp.
    std::optional<Progress> CreateProgressData(Progress counters,
                                               const std::vector<Handle<PairMatchItem>>& items) const;

    void SaveProgressDataToLocal(const Progress& progress) const;
    /// An unreadable file is deleted.
    std::optional<Progress> LoadProgressDataFromLocal() const;
    void DeleteProgressDataFromLocal() const;

private:
    ZundLogController _logController{ZundLogLevels::Log, "SaveProgressController"};
};

}  // namespace tandix
