/*
 * Converts doubles to ints without undefined casts, and builds and takes apart rotations. The
 * rounding functions and the int Lerp end in TruncateToInt; LookRotation uses Normalized to spot
 * degenerate input.
 */
#include "platform/runtime/Math.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/runtime/Saturating.h"

namespace tandix {

int Lerp(int from, int to, float t) {
    // Subtracting in double keeps a span such as INT_MIN to INT_MAX from overflowing.
    return RoundToInt(from + (double(to) - from) * t);
}

int TruncateToInt(double value) {
    // Casting a double beyond int's range is undefined, hence the clamp; a NaN would pass through
    // it.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int ClampToInt(int64_t value) {
    return Saturate(value);
}

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    // With pitch near 90 degrees up or down, y and z turn about the same axis and the usual atan2
    // arguments shrink to nothing. Roll is then 0 and y carries the whole turn.
    const bool looksAlongY = std::abs(m[2][1]) > 0.99999f;
    if (looksAlongY) return glm::degrees(Vec3(pitch, std::atan2(-m[0][2], m[0][0]), 0));
    return glm::degrees(Vec3(pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` lies along `forward`, so another vector stands in: for forward (0, 1, 0) it is (1, 0,
    // 0), giving x = (0, 0, 1).
    if (x == Vec3(0)) x = Normalized(glm::cross(Vec3(z.y, z.z, -z.x), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

}  // namespace tandix
