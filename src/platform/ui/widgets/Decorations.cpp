/*
 * Draws a patterned ground, turning rays, a spinner and sparkles. The ground, the rays and the
 * sparkles come from small pictures computed here and fetched from the atlas by key, while the
 * spinner is made of discs. Movement is derived from the clock at each draw, so the animations
 * store no state. The static DrawSpinner and DrawSparkle let other widgets draw the same shapes.
 */
#include "platform/ui/widgets/Decorations.h"

#include <cmath>

#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float TileUnits = 150;
constexpr int TilePixels = 128;
// Must be even: the picture is mirrored in both axes, and with an odd count the rays would not
// match across the vertical one.
constexpr int RayCount = 12;
constexpr int SpinnerDots = 8;
constexpr int SparkleCount = 7;

Vec2 Direction(float turns) {
    return {std::cos(turns * 2 * Pi), std::sin(turns * 2 * Pi)};
}

/// White with a slightly darker diamond, so that the pattern costs no second pass over the screen.
GlyphImage DiamondTile() {
    Bitmap tile(TilePixels, TilePixels);
    for (int y = 0; y < TilePixels; ++y) {
        for (int x = 0; x < TilePixels; ++x) {
            const Vec2 fromMiddle = glm::abs(Vec2(x, y) + 0.5f - TilePixels / 2.0f);
            // Falls from 255 to 242 over two pixels inside the diamond's edge. Its tips touch the
            // middle of the tile's sides, so neighbouring diamonds meet.
            const auto shade =
                static_cast<uint8_t>(255 - 13 * Clamp01((TilePixels / 2.0f - fromMiddle.x - fromMiddle.y) / 2));
            tile.At(x, y) = {shade, shade, shade, 255};
        }
    }
    return {std::move(tile)};
}

/// A white picture whose opacity is a function of the place, from -1 to 1 each way, mirrored in both axes.
template <class Opacity>
GlyphImage WhitePicture(int side, Opacity opacity) {
    Bitmap picture(side, side);
    for (int y = 0; y < side / 2; ++y) {
        for (int x = 0; x < side / 2; ++x) {
            const Vec2 place = (Vec2(x, y) + 0.5f) * 2.0f / static_cast<float>(side) - 1.0f;
            const Color32 pixel{255, 255, 255, static_cast<uint8_t>(255 * Clamp01(opacity(place)))};
            for (int row : {y, side - 1 - y}) picture.At(x, row) = picture.At(side - 1 - x, row) = pixel;
        }
    }
    return {std::move(picture)};
}

float SunburstOpacity(Vec2 place) {
    const float distance = glm::length(place);
    const float beam = glm::smoothstep(-0.25f, 0.25f, std::cos(std::atan2(place.y, place.x) * RayCount));
    const float glow = glm::smoothstep(0.0f, 0.65f, 0.75f - distance);
    // Both parts are gone at distance 1, so no edge shows where the square picture ends, even
    // while it turns. The glow replaces the beams near the middle, where it reaches 0.9.
    return beam * 0.8f * glm::smoothstep(0.0f, 0.7f, 1 - distance) * (1 - glow) + glow * 0.9f;
}

float StarOpacity(Vec2 place) {
    // Positive inside a star with four points and hollow sides. The factor 14 makes its edge
    // sharp; WhitePicture clamps the result. The halo in the next line ends at a distance of about
    // 0.77.
    const float star = (1 - std::pow(std::abs(place.x), 0.55f) - std::pow(std::abs(place.y), 0.55f)) * 14;
    return std::max(star, 0.5f * std::pow(Clamp01(1 - glm::length(place) * 1.3f), 2.0f));
}

}  // namespace

// Mixes the bits of the seed; the same seed always gives the same value, from 0 to 1 inclusive.
float Noise(uint32_t seed) {
    seed = (seed ^ 61 ^ seed >> 16) * 9;
    seed = (seed ^ seed >> 4) * 0x27D4EB2D;
    return static_cast<float>((seed ^ seed >> 15) & 0xFFFF) / 0xFFFF;
}

void GroundWidget::Draw(Painter& painter) {
    const Box bounds = Bounds();
    if (!painter.IsInSight(bounds)) return;
    if (_colors.top.a >= 1 && _colors.bottom.a >= 1) painter.Occlude(bounds);
    const Sprite tile = painter.GetAtlas().Find(SpriteKey(std::string_view("ground")), DiamondTile);
    // Kept half a texel inside the tile, so that filtering does not reach across its edge.
    const Box texels = Box{Vec2(0), Vec2(1)}.Grown(-0.5f / TilePixels);
    const auto colorAt = [&](float y) {
        return Lerp(_colors.bottom, _colors.top, InverseLerp(bounds.min.y, bounds.max.y, y));
    };
    // The grid starts at the origin and goes equally far both ways, which covers bounds centred
    // there: a width of 1080 gives columns -4 to 3.
    const glm::ivec2 count = glm::ceil(bounds.max / TileUnits);
    for (int row = -count.y; row < count.y; ++row) {
        for (int column = -count.x; column < count.x; ++column) {
            const Box whole{Vec2(column, row) * TileUnits, Vec2(column + 1, row + 1) * TileUnits};
            const Box box = whole.Within(bounds);
            // Tiles at the border are cut, not squeezed, so the matching part of the picture is
            // used.
            const Box part{texels.At((box.min - whole.min) / TileUnits), texels.At((box.max - whole.min) / TileUnits)};
            // The colours are taken at the tile's own top and bottom, so the gradient runs on
            // across the rows.
            painter.DrawSprite(tile, box, {colorAt(box.max.y), colorAt(box.min.y)}, part);
        }
    }
}

void RaysWidget::Draw(Painter& painter) {
    const Sprite rays =
        painter.GetAtlas().Find(SpriteKey(std::string_view("rays")), [] { return WhitePicture(384, SunburstOpacity); });
    const Painter::Scope scope(painter);
    painter.Transform(Affine::From(Vec2(0), -2 * Pi * Cycle(24), Vec2(1)));
    painter.DrawSprite(rays, Bounds(), _color);
}

void SpinnerWidget::DrawSpinner(Painter& painter, Vec2 center, float diameter, Color color) {
    for (int dot = 0; dot < SpinnerDots; ++dot) {
        const float turns = static_cast<float>(dot) / SpinnerDots;
        // Highest at the dot just reached, then fading: at half a cycle dot 4 has 1, dot 3 has
        // 0.875 and dot 5, the next in turn, has 0.125.
        const float freshness = 1 - glm::fract(Cycle(0.9f) - turns);
        const Painter::Scope scope(painter);
        painter.Transform(
            Affine::From(center + Direction(-turns) * diameter * 0.38f, 0, Vec2(Lerp(0.55f, 1.0f, freshness))));
        painter.FillDisc(Vec2(0), diameter * 0.125f, color.WithAlpha(color.a * Lerp(0.3f, 1.0f, freshness)));
    }
}

void SpinnerWidget::Draw(Painter& painter) {
    DrawSpinner(painter, Vec2(0), std::min(Bounds().Size().x, Bounds().Size().y), _color);
}

void SparklesWidget::DrawSparkle(Painter& painter, Vec2 center, float size, Color color) {
    const Sprite star =
        painter.GetAtlas().Find(SpriteKey(std::string_view("star")), [] { return WhitePicture(64, StarOpacity); });
    painter.DrawSprite(star, Box::Around(center, Vec2(size)), color);
}

void SparklesWidget::Draw(Painter& painter) {
    for (uint32_t i = 0; i < SparkleCount; ++i) {
        // The whole part counts the sparkle's lives and the fraction is its age. Unequal periods
        // and offsets keep the sparkles out of step.
        const double lives = Time::RealNow() / (1.1 + 0.13 * i) + Noise(i);
        // A life uses three seeds. Steps of 4 between sparkles and 64 between lives keep them
        // apart, as the highest offset is 6 * 4 + 2 = 26.
        const uint32_t seed = static_cast<uint32_t>(lives) * 64 + i * 4;
        // The sine is 0 at both ends of a life, so the jump to a new place is not seen.
        const float size = Lerp(44.0f, 84.0f, Noise(seed + 2)) * std::sin(static_cast<float>(glm::fract(lives)) * Pi);
        DrawSparkle(painter, Bounds().At({Noise(seed), Noise(seed + 1)}), size, Color::White());
    }
}

}  // namespace tandix
