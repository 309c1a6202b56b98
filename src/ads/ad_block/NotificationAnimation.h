#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// The notice that an ad was blocked. Each time it is made visible it slides in from the right, waits, and hides again.
class NotificationAnimation : public Widget {
private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override { _sequence.Kill(); }

    Sequence _sequence;
};

}  // namespace tandix
