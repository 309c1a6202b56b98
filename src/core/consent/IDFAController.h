#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// The gates of the game's own tracking prompts, all of which are switched off.
class IDFAController : public Component {
public:
    bool levelCompleted = false;

    void OnRoundWon() { levelCompleted = true; }
    bool ShouldShowIdfaPopup() const { return false; }
    bool ShouldShowIdfaBanner() const { return false; }
};

}  // namespace tandix
