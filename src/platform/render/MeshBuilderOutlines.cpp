/*
 * Computes outlines and paths for the solids as plain lists of points, without touching a
 * builder's state. The rectangle, ellipse and star run counter-clockwise and do not repeat their
 * first point at the end, since a closed tube or an extrusion joins the last point to the first
 * itself. Circles are measured in turns, so a quarter of one is 0.25.
 */
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/render/MeshBuilder.h"

namespace tandix {
namespace {

Vec2 OnCircle(float turns) {
    const float angle = turns * glm::two_pi<float>();
    return {std::cos(angle), std::sin(angle)};
}

/// The point up to `reach` from a corner, but no further than half way to its neighbour.
Vec2 StepTowards(const Vec2& corner, const Vec2& neighbour, float reach) {
    // Two corners that share an edge take at most 0.49 of it each, which keeps a gap between their
    // curves.
    return glm::mix(corner, neighbour, std::min(0.49f, reach / glm::distance(corner, neighbour)));
}

}  // namespace

std::vector<Vec2> MeshBuilder::RoundedRectangle(const Vec2& size, float cornerRadius, int cornerSteps) {
    const float radius = std::min({cornerRadius, size.x * 0.499f, size.y * 0.499f});
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // The sign of the diagonal picks the quadrant: (1, 1) for corner 0, then (-1, 1), (-1, -1)
        // and (1, -1). A 2 by 1 rectangle with radius 0.25 has its first centre at (0.75, 0.25).
        const Vec2 center = glm::sign(OnCircle((corner + 0.5f) / 4)) * (size * 0.5f - radius);
        for (int step = 0; step <= cornerSteps; ++step) {
            outline.push_back(center + OnCircle((corner + static_cast<float>(step) / cornerSteps) / 4) * radius);
        }
    }
    return outline;
}

std::vector<Vec2> MeshBuilder::Ellipse(const Vec2& radii, int steps) {
    std::vector<Vec2> outline;
    for (int step = 0; step < steps; ++step) outline.push_back(OnCircle(static_cast<float>(step) / steps) * radii);
    return outline;
}

std::vector<Vec2> MeshBuilder::Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points * 2; ++i) {
        // Starts a quarter turn round, so the first tip points up.
        outline.push_back(OnCircle(0.25f + 0.5f * i / points) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

std::vector<Vec2> MeshBuilder::RoundCorners(const std::vector<Vec2>& outline, float reach, int steps) {
    std::vector<Vec2> rounded;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        const Vec2 from = StepTowards(corner, outline[(i + count - 1) % count], reach);
        const Vec2 to = StepTowards(corner, outline[(i + 1) % count], reach);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic curve pulled towards the corner: from (1, 0) to (0, 1) around (0, 0),
            // its middle is (0.25, 0.25).
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return rounded;
}

std::vector<Vec3> MeshBuilder::Spline(const std::vector<Vec3>& points, int steps) {
    if (points.size() < 3) return points;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        const Vec3 before = points[std::max(i - 1, 0)];
        const Vec3 from = points[i];
        const Vec3 to = points[i + 1];
        const Vec3 after = points[std::min(i + 2, last)];
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
            const Vec3 cube = 3.0f * (from - to) + after - before;
            // At t = 1 the outer bracket adds up to 2 * (to - from), so a piece ends where the
            // next one begins.
            curve.push_back(from + 0.5f * t * (to - before + t * (square + t * cube)));
        }
    }
    // The pieces stop short of their end point, so the last one is added here: 4 points with 4
    // steps give 13.
    curve.push_back(points.back());
    return curve;
}

std::vector<Vec3> MeshBuilder::Flat(const std::vector<Vec2>& outline, float height) {
    std::vector<Vec3> path;
    for (const Vec2& point : outline) path.emplace_back(point.x, height, point.y);
    return path;
}

}  // namespace tandix
