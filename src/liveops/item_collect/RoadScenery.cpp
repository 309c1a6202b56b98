#include "liveops/item_collect/RoadScenery.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Time.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/widgets/Decorations.h"

namespace tandix {
namespace {

Color Shade(Color color, float amount) {
    return {color.r * amount, color.g * amount, color.b * amount, color.a};
}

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
    painter.FillBox({-half, half}, Gradient{_sky, Shade(_sky, 0.75f)});
    const float seconds = static_cast<float>(Time::RealNow());
    painter.FillDisc({half.x - 190, half.y - 420}, 110, Color::Hex(0xFFF3A0, 0.55f));
    painter.FillDisc({half.x - 190, half.y - 420}, 80, Color::Hex(0xFFE14D));
    for (int i = 0; i < 4; ++i) {
        const float x = std::fmod(seconds * (14 + 5 * i) + i * 420.0f, 2 * half.x + 400) - half.x - 200;
        const float y = half.y - 560 - 90 * i;
        for (const Vec2 puff : {Vec2(0, 0), Vec2(60, 18), Vec2(-60, 10), Vec2(20, 40)})
            painter.FillDisc({x + puff.x, y + puff.y}, 52 - 6 * i, Color::White().WithAlpha(0.85f));
    }
    Hill(painter, 120, 260, 260, 0.7f, half.x, Shade(_hills, 0.8f));
    Hill(painter, -40, 200, 180, 2.1f, half.x, _hills);
    // The ground in front of the road, with flowers or sweets dotted over it.
    painter.FillBox({{-half.x, -half.y}, {half.x, -260}}, Gradient{Shade(_hills, 0.9f), Shade(_hills, 0.7f)});
    constexpr uint32_t Blooms[] = {0xFFFFFF, 0xFFE14D, 0xFF7A6E, 0xB67BFF, 0x56CBFF};
    // Bushes along the front, however tall the screen.
    for (int i = 0; i < 6; ++i) {
        const float x = -half.x + 80 + i * (2 * half.x - 160) / 5;
        const float y = -half.y + 120 + 30 * std::sin(i * 2.3f);
        painter.FillDisc({x, y}, 90, Shade(_hills, 0.62f));
        painter.FillDisc({x - 60, y - 20}, 64, Shade(_hills, 0.72f));
        painter.FillDisc({x + 58, y - 16}, 70, Shade(_hills, 0.68f));
    }
    const int blooms = static_cast<int>(26 * std::max(1.0f, (half.y - 360) / 600));
    for (uint32_t i = 0; i < static_cast<uint32_t>(blooms); ++i) {
        const Vec2 place{(Noise(i * 5 + 3) - 0.5f) * 2 * half.x, -300 - Noise(i * 5 + 4) * (half.y - 360)};
        const float size = 14 + 12 * Noise(i * 5 + 6);
        for (int petal = 0; petal < 5; ++petal) {
            const float angle = petal * 2 * Pi / 5;
            painter.FillDisc(place + size * Vec2(std::cos(angle), std::sin(angle)), size * 0.7f,
                             Color::Hex(Blooms[i % 5]));
        }
        painter.FillDisc(place, size * 0.6f, Color::Hex(0xFFC21F));
    }
    for (int i = 0; i < 7; ++i) {
        const float x = -half.x + 90 + i * (2 * half.x - 180) / 6;
        const float y = -90 - 40 * std::sin(i * 1.7f);
        painter.FillBox({{x - 10, y - 60}, {x + 10, y}}, Color::Hex(0x7A4A22));
        painter.FillDisc({x, y + 20}, 54, Shade(_hills, 0.7f));
        painter.FillDisc({x - 20, y + 40}, 36, Shade(_hills, 0.85f));
    }
}

}  // namespace tandix
