#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"

namespace tandix {

/// The pass won in pro tournaments: on while the player holds at least one token. It stands in for the star popup's
/// rewarded video, and the backend is told whenever the player gains or loses it.
class ProPassController : public Object {
public:
    ProPassController();

    bool HasProPass() const { return GetProPassCount() > 0; }
    /// The tokens as stored, which may be 0.
    int GetProPassCount() const;

    /// How often the pass took the place of a video on this device.
    int GetProBadgeUses() const;
    void IncrementProBadgeUses();

private:
    Task Subscribe();
    void OnUserDataLoaded();
    void OnTokensAvailableUpdated(int previous, int current);
};

}  // namespace tandix
