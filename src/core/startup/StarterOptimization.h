#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// Plays one tween of each kind on unseen samples, so that the first real screen does not pay for the first use.
class StarterOptimization : public Component {
private:
    void OnStart() override;
    void WarmUp();
};

}  // namespace tandix
