/*
 * Paints a landscape in a single Draw, back to front, so the order of the calls decides what
 * covers what. Coordinates start at the widget's middle with y pointing up. The hills, ground,
 * bushes and tree crowns are all shades of one hill colour, and positions across the width follow
 * the widget's size.
 */
#include "liveops/item_collect/RoadScenery.h"

#include <algorithm>
#include <cmath>

#include "liveops/common/Outdoors.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/widgets/Decorations.h"

namespace tandix {
namespace {

// The sine is scaled to 0.6 plus or minus 0.4, so the ridge stays between 0.2 and 1 times `height`
// above `baseY`: 120 and 260 give 172 to 380. The two points at -2000 close the shape far below
// the ridge.
void Hill(Painter& painter, float baseY, float height, float wavelength, float phase, float halfWidth, Color color) {
    std::vector<Vec2> points;
    for (float x = -halfWidth; x <= halfWidth + 1; x += 40) {
        points.push_back({x, baseY + height * (0.6f + 0.4f * std::sin(x / wavelength + phase))});
    }
    points.push_back({halfWidth, -2000});
    points.push_back({-halfWidth, -2000});
    painter.FillPolygon(points, color);
}

}  // namespace

void RoadScenery::Draw(Painter& painter) {
    const Vec2 half = GetSize() / 2.0f;
    painter.FillBox({-half, half}, Gradient{_sky, WithBrightness(_sky, 0.75f)});
    PaintSun(painter, {half.x - 190, half.y - 420}, 80, 110, 0.55f);
    PaintClouds(painter, half.x,
                {.count = 4,
                 .top = half.y - 560,
                 .drop = 90,
                 .speed = 14,
                 .speedStep = 5,
                 .spacing = 420,
                 .puffRadius = 52,
                 .alpha = 0.85f});
    Hill(painter, 120, 260, 260, 0.7f, half.x, WithBrightness(_hills, 0.8f));
    Hill(painter, -40, 200, 180, 2.1f, half.x, _hills);
    // The ground in front of the road, with flowers or sweets dotted over it.
    painter.FillBox({{-half.x, -half.y}, {half.x, -260}},
                    Gradient{WithBrightness(_hills, 0.9f), WithBrightness(_hills, 0.7f)});
    constexpr uint32_t Blooms[] = {0xFFFFFF, 0xFFE14D, 0xFF7A6E, 0xB67BFF, 0x56CBFF};
    // Bushes along the front, however tall the screen.
    for (int i = 0; i < 6; ++i) {
        // Six bushes leave five gaps: a half width of 540 sets them 184 apart, from -460 to 460.
        const float x = -half.x + 80 + i * (2 * half.x - 160) / 5;
        const float y = -half.y + 120 + 30 * std::sin(i * 2.3f);
        painter.FillDisc({x, y}, 90, WithBrightness(_hills, 0.62f));
        painter.FillDisc({x - 60, y - 20}, 64, WithBrightness(_hills, 0.72f));
        painter.FillDisc({x + 58, y - 16}, 70, WithBrightness(_hills, 0.68f));
    }
    // The count grows with the depth of the ground: a half height of 960 gives 26 flowers and 1260
    // gives 39, while shorter screens keep 26.
    const int blooms = static_cast<int>(26 * std::max(1.0f, (half.y - 360) / 600));
    for (uint32_t i = 0; i < static_cast<uint32_t>(blooms); ++i) {
        const Vec2 place{(Noise(i * 5 + 3) - 0.5f) * 2 * half.x, -300 - Noise(i * 5 + 4) * (half.y - 360)};
        PaintFlower(painter, place, 14 + 12 * Noise(i * 5 + 6), Color::Hex(Blooms[i % 5]));
    }
    for (int i = 0; i < 7; ++i) {
        const float x = -half.x + 90 + i * (2 * half.x - 180) / 6;
        const float y = -90 - 40 * std::sin(i * 1.7f);
        painter.FillBox({{x - 10, y - 60}, {x + 10, y}}, Color::Hex(0x7A4A22));
        // The crown reaches 34 below the top of the trunk, so it is painted after the trunk to
        // hide the join.
        painter.FillDisc({x, y + 20}, 54, WithBrightness(_hills, 0.7f));
        painter.FillDisc({x - 20, y + 40}, 36, WithBrightness(_hills, 0.85f));
    }
}

}  // namespace tandix
