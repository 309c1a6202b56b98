#pragma once

#include <optional>

#include "level_ui/hud/HudLayout.h"
#include "platform/runtime/Math.h"

namespace tandix {

struct Bounds;

/// Where the walls stand and how far an item may be dragged. Top is the far side (z), bottom the near side.
struct TrayLimits {
    struct Sides {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    static constexpr float Ground = -1;
    static constexpr float Ceiling = 30;

    Sides border;
    Sides move;

    /// The second axis of the camera's bounds becomes the tray's depth. `safeArea` is in fractions of the screen. A
    /// saga-map level's top wall stands at the safe area's top plus `scavengerTopOffset` (world units); other
    /// levels, without one, close the tray at the camera's top.
    static TrayLimits Measure(const Bounds& cameraBounds, const Rect& safeArea, BannerRoom banner,
                              std::optional<float> scavengerTopOffset);

    Vec3 Center() const { return {(border.left + border.right) * 0.5f, 2, (border.top + border.bottom) * 0.5f}; }
    bool IsOutside(Vec3 position) const;
};

}  // namespace tandix
