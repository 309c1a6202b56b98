#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/runtime/Math.h"

namespace tandix {

using Triangle = std::array<uint32_t, 3>;

/// The Delaunay triangles (a, b, c) of a few hundred distinct points within 1000 of the origin, each with
/// cross(b - a, c - a) above 0.
std::vector<Triangle> Triangulate(const std::vector<Vec2>& points);

}  // namespace tandix
