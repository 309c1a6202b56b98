#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// Plays one tween of each kind on unseen samples (a transform, four rectangles, a picture, a sprite and a group), so
/// that the first real screen does not pay for the first use. The samples go when the warm-up is over.
class StarterOptimization : public Component {
private:
    void OnStart() override;
    void WarmUp();
};

}  // namespace tandix
