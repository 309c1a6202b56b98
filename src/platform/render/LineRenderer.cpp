/*
 * Builds a ribbon that faces the camera, one quad per segment, where neighbouring quads share an
 * edge so that bends leave no gaps.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

namespace tandix {

void LineRenderer::BuildTriangles(MeshData& triangles, const Quat& cameraRotation) const {
    const int last = static_cast<int>(points.size()) - 1;
    const Vec3 forward = cameraRotation * Vec3(0, 0, 1);
    const auto sideAt = [&](int i) {
        // Inner points take the direction between both neighbours, end points that of their only
        // segment.
        const Vec3 along = points[std::min(i + 1, last)] - points[std::max(i - 1, 0)];
        return Normalized(glm::cross(forward, along)) * (width / 2);
    };
    // Fewer than two points add nothing, so `last` is never zero in the division.
    for (int i = 0; i < last; ++i) {
        const Vec3 from = points[i];
        const Vec3 to = points[i + 1];
        AddQuad(triangles, {from + sideAt(i), to + sideAt(i + 1), from - sideAt(i), to - sideAt(i + 1)}, color,
                Vec2(i, i + 1) / static_cast<float>(last));
    }
}

}  // namespace tandix
