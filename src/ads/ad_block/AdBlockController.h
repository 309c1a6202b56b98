#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class AdBlockController : public Component {
public:
    /// Starts counting down the ad-free time, if the player has any.
    void SetupAdBlocking();
};

}  // namespace tandix
