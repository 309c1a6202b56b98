/*
 * Gives the signed distance from a point to a shape, and the box that encloses the shape.
 * DistanceTo chooses a measure by form and, except for boxes and ovals, takes the radius off
 * afterwards, which thickens lines and rings and grows polygons.
 */
#include "economy/catalogue/looks/Drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tandix {
namespace {

float BoxDistance(Vec2 point, Vec2 low, Vec2 high, float radius) {
    const Vec2 half = (high - low) * 0.5f;
    // Rounding can't exceed half the shorter side. The distance is taken to a box shrunk by this
    // much, then reduced by it again.
    const float corner = std::min({radius, half.x, half.y});
    const Vec2 beyond = glm::abs(point - low - half) - half + corner;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - corner;
}

/// An estimate that is exact near the rim, which is where it matters.
float OvalDistance(Vec2 offset, Vec2 radii) {
    const float reach = glm::length(offset / radii);
    const float slope = glm::length(offset / (radii * radii));
    // `reach` is 1 on the rim. At the centre the slope is 0, so the smaller radius stands in for
    // the quotient.
    return slope > 0 ? reach * (reach - 1) / slope : -std::min(radii.x, radii.y);
}

float PathDistance(Vec2 point, const std::vector<Vec2>& path, bool closed) {
    float nearestSquared = std::numeric_limits<float>::max();
    bool inside = false;
    // An open path starts with a step of no length, which the 1e-6 below keeps from dividing by
    // zero.
    Vec2 from = closed ? path.back() : path.front();
    for (const Vec2 to : path) {
        const float alongX = to.x - from.x;
        const float alongY = to.y - from.y;
        const float offsetX = point.x - from.x;
        const float offsetY = point.y - from.y;
        const float share =
            std::clamp((offsetX * alongX + offsetY * alongY) / (alongX * alongX + alongY * alongY + 1e-6f), 0.0f, 1.0f);
        const float gapX = offsetX - alongX * share;
        const float gapY = offsetY - alongY * share;
        nearestSquared = std::min(nearestSquared, gapX * gapX + gapY * gapY);
        // Each side crossed to the right of the point flips `inside`. The first test excludes
        // level sides, so alongY isn't 0 in the division.
        if ((from.y > point.y) != (to.y > point.y) && offsetX < alongX * offsetY / alongY) inside = !inside;
        from = to;
    }
    return closed && inside ? -std::sqrt(nearestSquared) : std::sqrt(nearestSquared);
}

}  // namespace

float DrawingShape::DistanceTo(Vec2 point) const {
    switch (form) {
        case Form::Box: return BoxDistance(point, points[0], points[1], radius);
        case Form::Oval: return OvalDistance(point - points[0], points[1]);
        case Form::Ring: return std::abs(OvalDistance(point - points[0], points[1])) - radius;
        default: return PathDistance(point, points, form == Form::Polygon) - radius;
    }
}

std::pair<Vec2, Vec2> DrawingShape::Bounds() const {
    // The radius only rounds a box's corners inwards, so it adds nothing here.
    if (form == Form::Box) return {points[0], points[1]};
    if (form == Form::Oval || form == Form::Ring) {
        return {points[0] - points[1] - radius, points[0] + points[1] + radius};
    }
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low - radius, high + radius};
}

}  // namespace tandix
