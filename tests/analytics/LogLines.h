#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Log.h"

namespace tandix {

/// Collects the running engine's log while it exists.
struct LogLines : Object {
    LogLines() {
        Log::OnLine().Add(this, [this](LogType, const std::string& line) { lines.push_back(line); });
    }

    std::vector<std::string> lines;
};

}  // namespace tandix
