#pragma once

#include "platform/runtime/Math.h"

namespace tandix {

/// What the tutorial mask points out. Positions are in canvas space.
struct TutorialData {
    Vec2 MaskPosition{0};
    Vec2 ArrowPosition{0};
    float ArrowEnableDelay = 0;  // seconds
};

}  // namespace tandix
