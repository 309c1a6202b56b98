#pragma once

#include "platform/json/Json.h"

#include <vector>

namespace tandix {

/// The levels whose analytics events list the objects in the tray.
struct ObjectAnalyticLevelsDTO {
    std::vector<int> levels;

    void Fields(json::Fields& f) { f("levels", levels); }
};

}  // namespace tandix
