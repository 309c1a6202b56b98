/*
 * Paints small white pictures whose alpha comes from a formula evaluated at each pixel's centre.
 * `Get` paints a shape when it is first asked for and keeps it; `MakeBolt` paints a new texture on
 * every call. Both go through `Paint`, which leaves premultiplying to the texture's upload.
 */
#include "platform/render/Sprites.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace tandix {
namespace {

/// 1 inside the edge, 0 outside, with a soft step between.
float Within(float value, float edge, float softness = 0.04f) {
    // Exactly one half at the edge: with 0.92 and 0.04 it is 1 up to 0.88 and 0 from 0.96.
    return 1 - glm::smoothstep(edge - softness, edge + softness, value);
}

float Glow(float distance) {
    // Without the max, squaring would make the glow rise again beyond a distance of 1, in the
    // corners.
    return std::pow(std::max(1 - distance, 0.0f), 2.0f);
}

// Folds the point into the half sector beside the nearest tip, so a single straight edge makes all
// ten sides. The tips lie at 0.43 / 0.47, about 0.91 from the centre, and the inner corners at
// about 0.48. y is negated because it grows downwards and the first tip points up.
float StarCoverage(const Vec2& point) {
    constexpr float Sector = glm::two_pi<float>() / 5;
    const float fromTip = std::abs(glm::mod(std::atan2(point.x, -point.y) + Sector / 2, Sector) - Sector / 2);
    const Vec2 folded = glm::length(point) * Vec2(std::sin(fromTip), std::cos(fromTip));
    return Within(glm::dot(folded, Vec2(0.88f, 0.47f)), 0.43f, 0.025f);
}

float Coverage(SpriteShape shape, const Vec2& point) {
    const float distance = glm::length(point);
    const Vec2 folded = glm::abs(point);
    switch (shape) {
        case SpriteShape::Dot: return Within(distance, 0.92f);
        case SpriteShape::Sparkle:
            // The square roots make the sides curve inwards: the tips reach 0.92 squared, about
            // 0.85, but the diagonals only about 0.21 on each axis.
            return Within(std::sqrt(folded.x) + std::sqrt(folded.y), 0.92f, 0.1f) + 0.6f * Glow(distance);
        case SpriteShape::Star: return StarCoverage(point);
        // Full at a distance of 0.84, fading to nothing at 0.70 and 0.98.
        case SpriteShape::Ring: return Within(std::abs(distance - 0.84f), 0.07f, 0.07f);
        case SpriteShape::Square: return Within(folded.x, 0.9f) * Within(folded.y, 0.55f);
        case SpriteShape::SoftBox: return Within(glm::length(glm::max(folded - 0.7f, 0.0f)), 0.15f, 0.15f);
        default: return Glow(distance);
    }
}

/// `coverageAt` takes points from (-1, -1) at the top left to (1, 1).
template <class CoverageAt>
TexturePtr Paint(int width, int height, CoverageAt coverageAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Adding 0.5 samples pixel centres, so a width of 96 runs evenly from about -0.99 to
            // 0.99.
            const Vec2 point = (Vec2(x, y) + 0.5f) / Vec2(width, height) * 2.0f - 1.0f;
            bitmap.At(x, y) = ToColor32({1, 1, 1, coverageAt(point)});
        }
    }
    return std::make_shared<Texture>(std::move(bitmap), TextureOptions{.mipmaps = true, .premultiply = true});
}

/// Straight lines between heights in -1 to 1 that look random, one at every whole x.
float Zigzag(float x, int variant) {
    const auto height = [&](float knot) {
        return glm::fract(std::sin(knot * 12.99f + variant * 78.23f) * 437.5f) * 2 - 1;
    };
    // Neighbouring pieces share the height at their common whole number, so the line has no gaps.
    return glm::mix(height(std::floor(x)), height(std::floor(x) + 1), glm::fract(x));
}

}  // namespace

const TexturePtr& Sprites::Get(SpriteShape shape) {
    // References into a std::map stay valid as shapes are added, so the returned one does too.
    TexturePtr& texture = _textures[shape];
    if (texture) return texture;
    const auto coverage = [shape](const Vec2& point) { return Coverage(shape, point); };
    texture = shape == SpriteShape::Bolt ? MakeBolt(0) : Paint(96, 96, coverage);
    texture->SetName(fmt::format("Sprite {}", static_cast<int>(shape)));
    return texture;
}

TexturePtr Sprites::MakeBolt(int variant) {
    return Paint(256, 64, [variant](const Vec2& point) {
        // Pins the path to the middle at both ends; it swings freely where |x| is at most 5/6.
        const float taper = std::min((1 - std::abs(point.x)) * 6, 1.0f);
        // Eight coarse pieces with 26 fine ones on top, never more than 0.54 from the middle.
        const float path = taper * (0.4f * Zigzag(point.x * 4, variant) + 0.14f * Zigzag(point.x * 13, variant));
        const float distance = std::abs(point.y - path);
        return Within(distance, 0.08f) + 0.7f * taper * Glow(distance / 0.5f);
    });
}

}  // namespace tandix
