/*
 * Draws a frame of colour that is strongest at the widget's bounds and gone at the given depth,
 * built from nested inset rectangles with a band of four quads between each pair.
 */
#include "level_ui/common/EdgeGlow.h"

#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

std::array<Vec2, 4> CornersOf(const Box& box, float inset) {
    const Vec2 min = box.min + inset;
    const Vec2 max = box.max - inset;
    return {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
}

}  // namespace

// Rings that each fade a little less than the one before, which makes for a soft edge.
void EdgeGlow::Draw(Painter& painter) {
    constexpr int Rings = 4;
    // The squared falloff gives the ring borders 1, 0.5625, 0.25, 0.0625 and 0 times the colour's
    // own alpha, so the innermost edge ends without a visible step.
    const auto colorAt = [this](float t) { return _color.WithAlpha(_color.a * (1 - t) * (1 - t)); };
    for (int ring = 0; ring < Rings; ++ring) {
        const float from = float(ring) / Rings;
        const float to = float(ring + 1) / Rings;
        const auto outer = CornersOf(Bounds(), from * _depth);
        const auto inner = CornersOf(Bounds(), to * _depth);
        for (size_t i = 0; i < outer.size(); ++i) {
            // The modulo joins corner 3 back to corner 0, which closes the fourth side.
            const size_t next = (i + 1) % outer.size();
            painter.DrawQuad({{{outer[i], colorAt(from)},
                               {outer[next], colorAt(from)},
                               {inner[next], colorAt(to)},
                               {inner[i], colorAt(to)}}});
        }
    }
}

}  // namespace tandix
