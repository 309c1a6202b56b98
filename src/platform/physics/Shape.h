#pragma once

#include <vector>

#include "platform/runtime/Math.h"

namespace tandix {

/// A convex solid around its node's origin. It follows the node's scale.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Hull };

    static Shape Box(Vec3 size) { return {Kind::Box, size, {}}; }
    static Shape Sphere(float radius) { return {Kind::Sphere, Vec3(2 * radius), {}}; }
    /// Along y; `height` includes both rounded ends.
    static Shape Capsule(float radius, float height) { return {Kind::Capsule, {2 * radius, height, 2 * radius}, {}}; }
    static Shape Hull(std::vector<Vec3> points) { return {Kind::Hull, Vec3(0), std::move(points)}; }

    Kind kind = Kind::Box;
    Vec3 size{1};
    std::vector<Vec3> points;
};

}  // namespace tandix
