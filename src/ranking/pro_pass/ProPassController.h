#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// The pass won in tournaments, which stands in for a rewarded video.
class ProPassController : public Object {
public:
    bool HasProPass() const { return GetProPassCount() > 0; }
    int GetProPassCount() const;

    /// How often the pass took the place of a video on this device.
    int GetProBadgeUses() const;
    void IncrementProBadgeUses();
};

}  // namespace tandix
