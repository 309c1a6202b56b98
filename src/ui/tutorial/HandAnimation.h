#pragma once

#include "core/time/ClockController.h"
#include "platform/ui/widgets/PictureWidget.h"

namespace tandix {

/// A hand that presses and lets go with the ticks of the clock.
class HandAnimation : public PictureWidget, public IClock {
public:
    HandAnimation();

    void Tick() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _toggle = false;
};

}  // namespace tandix
