#pragma once

#include <vector>

#include "core/theme/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// One picture's way into a counter.
struct Flight {
    struct Scaling {
        float to;
        float seconds;
        Ease ease = Ease::OutQuad;
    };
    struct Shake {
        float seconds;
        float strength;
    };

    Image picture = Icon::Star;
    float size = 80;  // at scale 1
    Vec2 from{0};     // canvas space
    float seconds = 1;
    Ease xEase = Ease::InBack;
    Ease yEase = Ease::InBack;
    float startScale = 0;
    std::vector<Scaling> scalings;  // one after another
    Shake shake{0.2f, 0.3f};        // of the target, on arrival
};

/// Flies on real time, as a child of `layer`. Removing it from there calls the arrival off.
Tween FlyInto(Widget& target, Widget& layer, const Flight& flight, Action onArrived);

/// From full size, replacing any earlier shake.
void ShakeScale(Widget& widget, Flight::Shake shake);

}  // namespace tandix
