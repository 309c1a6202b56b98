#pragma once

#include <string>

#include "platform/runtime/WallClock.h"

namespace tandix {

/// What the publisher's core noted at the first launch.
class WexaUserData {
public:
    /// UTC; the present while none is recorded.
    static DateTime InstallDate();
    /// Empty while none is recorded.
    static std::string InstallVersion();

    /// Leaves what is already recorded as it is.
    static void RecordInstall();
};

}  // namespace tandix
