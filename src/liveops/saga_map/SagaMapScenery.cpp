/*
 * Paints the whole backdrop in one pass, from back to front: sky and fields, hills, patches,
 * river, trees, flowers, fence and finally the trails and stones. Later shapes cover earlier ones,
 * so the order of the blocks is the depth of the picture. Coordinates start at the widget's centre
 * with y growing upwards, and what stands on the ground is measured from the bottom edge.
 */
#include "liveops/saga_map/SagaMapScenery.h"

#include <cmath>

#include "liveops/common/Outdoors.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/widgets/Decorations.h"

namespace tandix {
namespace {

// The point `at` is the top of the trunk, not its foot: trunk and shadow lie below it, the crown
// around and above it. The crown goes from dark to light, so the brighter discs overlap the darker
// ones. A size of 100 gives a trunk 28 wide and 90 tall.
void Tree(Painter& painter, Vec2 at, float size, Color leaves) {
    painter.FillDisc(at + Vec2(0, -size * 0.9f), size * 0.7f, Color::Hex(0x000000, 0.12f));
    painter.FillBox({at + Vec2(-size * 0.14f, -size * 0.9f), at + Vec2(size * 0.14f, 0)}, Color::Hex(0x7A4A22));
    painter.FillDisc(at + Vec2(0, size * 0.25f), size * 0.62f, WithBrightness(leaves, 0.75f));
    painter.FillDisc(at + Vec2(-size * 0.3f, size * 0.1f), size * 0.45f, WithBrightness(leaves, 0.85f));
    painter.FillDisc(at + Vec2(size * 0.28f, size * 0.45f), size * 0.42f, leaves);
    painter.FillDisc(at + Vec2(-size * 0.1f, size * 0.55f), size * 0.3f, WithBrightness(leaves, 1.12f));
}

}  // namespace

void SagaMapScenery::Draw(Painter& painter) {
    const Vec2 half = GetSize() / 2.0f;
    const float bottom = -half.y;
    // Fields in bands of green, lighter up the map, and the sky above the last stage.
    const float skyLine = half.y - 520;
    painter.FillBox({{-half.x, skyLine}, half}, Gradient{WithBrightness(_sky, 1.05f), _sky});
    painter.FillBox({-half, {half.x, skyLine}}, Gradient{WithBrightness(_fields, 0.8f), _fields});
    PaintSun(painter, {half.x - 180, half.y - 170}, 78, 105, 0.5f);
    PaintClouds(painter, half.x, {.count = 3, .top = half.y - 260});
    // Far hills along the sky line.
    std::vector<Vec2> hills;
    for (float x = -half.x; x <= half.x + 1; x += 40)
        hills.push_back({x, skyLine + 70 + 60 * std::sin(x / 170 + 1.3f)});
    // The crest stays 10 to 130 above the sky line, and these two corners close the shape 10 below
    // it, so the hills overlap the fields without a gap.
    hills.push_back({half.x, skyLine - 10});
    hills.push_back({-half.x, skyLine - 10});
    painter.FillPolygon(hills, WithBrightness(_fields, 1.08f));

    // Lighter meadow patches.
    for (uint32_t i = 0; i < 14; ++i) {
        // Seeds step by 11 so that no two patches share one: patch 0 takes 1, 2 and 3, patch 1
        // takes 12, 13 and 14.
        const Vec2 place{(Noise(i * 11 + 1) - 0.5f) * 2 * half.x, bottom + Noise(i * 11 + 2) * (skyLine - bottom)};
        painter.FillDisc(place, 120 + 90 * Noise(i * 11 + 3), WithBrightness(_fields, 1.07f).WithAlpha(0.55f));
    }

    // A river winding up the map from side to side, with a sparkle running down it.
    std::vector<Vec2> bank, water;
    for (float y = bottom; y <= skyLine; y += 40) {
        // The two waves together swing at most 450 to either side of the middle.
        const float x = 330 * std::sin((y - bottom) / 640 + 0.6f) + 120 * std::sin((y - bottom) / 210);
        bank.push_back({x, y});
    }
    for (size_t i = 1; i < bank.size(); ++i) {
        painter.DrawLine(bank[i - 1], bank[i], 120, Color::Hex(0xE8D8A8));
        // Water 96 wide on a bank 120 wide leaves 12 of bank showing on both sides.
        painter.DrawLine(bank[i - 1], bank[i], 96, Color::Hex(0x3FB7F0));
    }
    for (size_t i = 1; i < bank.size(); i += 3)
        painter.DrawLine(bank[i - 1] + Vec2(-14, 0), bank[i] + Vec2(-14, 0), 12, Color::Hex(0x9BE6FF, 0.8f));
    (void)water;

    // Trees and flowers away from the middle, where the stages stand.
    constexpr uint32_t Blooms[] = {0xFFFFFF, 0xFF7A6E, 0xB67BFF, 0x56CBFF, 0xFF8AC8};
    for (uint32_t i = 0; i < 40; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const Vec2 place{side * (half.x - 40 - 110 * Noise(i * 7 + 1)),
                         bottom + 80 + Noise(i * 7 + 2) * (skyLine - bottom - 120)};
        Tree(painter, place, 70 + 40 * Noise(i * 7 + 3),
             i % 3 == 0 ? Color::Hex(0x3FA53A) : WithBrightness(_fields, 0.85f));
    }
    for (uint32_t i = 0; i < 90; ++i) {
        const Vec2 place{(Noise(i * 5 + 3) - 0.5f) * 2 * half.x, bottom + Noise(i * 5 + 4) * (skyLine - bottom)};
        PaintFlower(painter, place, 9 + 8 * Noise(i * 5 + 6), Color::Hex(Blooms[i % 5]));
    }
    // A fence along the bottom, where the map begins.
    for (float x = -half.x + 30; x < half.x; x += 90) {
        painter.FillBox({{x - 9, bottom + 20}, {x + 9, bottom + 120}}, Color::Hex(0xB8783A));
    }
    painter.FillBox({{-half.x, bottom + 80}, {half.x, bottom + 96}}, Color::Hex(0xD8995A));
    painter.FillBox({{-half.x, bottom + 45}, {half.x, bottom + 60}}, Color::Hex(0xD8995A));

    // The stepping stones of every walk, with a dotted trail between them.
    for (const auto& walk : _walks) {
        for (size_t k = 1; k < walk.size(); ++k) {
            // Walk points count from the bottom middle, the painter from the centre, hence the
            // shift by bottom.
            const Vec2 from = walk[k - 1] + Vec2(0, bottom), to = walk[k] + Vec2(0, bottom);
            for (int dot = 1; dot < 4; ++dot)
                painter.FillDisc(from + (to - from) * (dot / 4.0f), 9, Color::Hex(0xFFF6D8, 0.9f));
        }
        // The first and last points are stages and get no stone, so six points give four. Written
        // as k + 1 because size() - 1 would wrap round on an empty walk.
        for (size_t k = 1; k + 1 < walk.size(); ++k) {
            const Vec2 at = walk[k] + Vec2(0, bottom);
            painter.FillDisc(at + Vec2(0, -8), 40, Color::Hex(0x000000, 0.15f));
            painter.FillDisc(at, 40, Color::Hex(0xB9B2A0));
            painter.FillDisc(at + Vec2(-8, 8), 30, Color::Hex(0xE2DCCB));
        }
    }
}

}  // namespace tandix
