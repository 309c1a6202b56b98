#pragma once

#include "platform/runtime/Math.h"

namespace tandix {

/// An upright rectangle.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// The point at a fraction of the way from `min` to `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Box&) const = default;
    Box Grown(float amount) const { return {min - amount, max + amount}; }
    Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Box Shrink(const Box& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
};

/// A 2D transform: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns anticlockwise by `radians`, then moves.
    static Affine From(Vec2 position, float radians, Vec2 scale);

    Vec2 Apply(Vec2 p) const { return x * p.x + y * p.y + origin; }
    /// The upright rectangle around the transformed one.
    Box Apply(const Box& box) const;
    Affine operator*(const Affine& inner) const;
    /// A transform that flattens everything has no inverse, and gives one that sends every point far away.
    Affine Inverse() const;
    float Scale() const;
    bool IsUpright() const { return x.y == 0 && y.x == 0; }
};

/// Points of a rectangle, as fractions from its bottom left.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

/// Start is the left, or the top.
enum class Align { Start, Center, End };
enum class Axis { Horizontal, Vertical };

}  // namespace tandix
