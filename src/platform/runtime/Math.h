#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// World space: x right, y up, z forward. Screen and widget space: x right, y up.

namespace tandix {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// sRGB with straight alpha, each 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    Rect Intersection(const Rect& o) const { return FromCorners(glm::max(Min(), o.Min()), glm::min(Max(), o.Max())); }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Not clamped: eases that overshoot rely on that.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return static_cast<T>(from + (to - from) * t);
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
inline Quat Lerp(const Quat& from, const Quat& to, float t) {
    return glm::slerp(from, to, t);
}
int Lerp(int from, int to, float t);

/// Where `value` lies between the two, 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// These saturate at the ends of int and answer 0 for NaN, so they are safe on numbers from outside.
int RoundToInt(double value);  // halves go to the even neighbour
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);
int ClampToInt(int64_t value);

/// Degrees about z, then x, then y.
Quat Euler(Vec3 degrees);
Vec3 ToEuler(const Quat& rotation);

/// The rotation that turns +z to `forward` and keeps +y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// The zero vector stays zero.
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);

}  // namespace tandix
