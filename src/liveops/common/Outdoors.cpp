/*
 * Draws flowers, a sun and clouds from filled discs, keeping no state between calls: cloud
 * positions are worked out afresh from the clock.
 */
#include "liveops/common/Outdoors.h"

#include <cmath>

#include "platform/runtime/Time.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {

Color WithBrightness(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

void PaintFlower(Painter& painter, Vec2 at, float size, Color petals) {
    for (int petal = 0; petal < 5; ++petal) {
        const float angle = petal * 2 * Pi / 5;
        painter.FillDisc(at + size * Vec2(std::cos(angle), std::sin(angle)), size * 0.7f, petals);
    }
    // Painted last, so that it covers the petals' inner ends.
    painter.FillDisc(at, size * 0.6f, Color::Hex(0xFFC21F));
}

void PaintSun(Painter& painter, Vec2 center, float radius, float haloRadius, float haloAlpha) {
    // The halo goes first, or it would tint the sun's disc.
    painter.FillDisc(center, haloRadius, Color::Hex(0xFFF3A0, haloAlpha));
    painter.FillDisc(center, radius, Color::Hex(0xFFE14D));
}

void PaintClouds(Painter& painter, float halfWidth, const CloudDrift& drift) {
    const float seconds = static_cast<float>(Time::RealNow());
    for (int i = 0; i < drift.count; ++i) {
        // One lap is the full width plus 400, so with `halfWidth` 500 a cloud runs from -700 to
        // 700 and then starts over.
        const float x =
            std::fmod(seconds * (drift.speed + drift.speedStep * i) + i * drift.spacing, 2 * halfWidth + 400) -
            halfWidth - 200;
        const float y = drift.top - drift.drop * i;
        for (const Vec2 puff : {Vec2(0, 0), Vec2(60, 18), Vec2(-60, 10), Vec2(20, 40)})
            painter.FillDisc({x + puff.x, y + puff.y}, drift.puffRadius - 6 * i, Color::White().WithAlpha(drift.alpha));
    }
}

}  // namespace tandix
