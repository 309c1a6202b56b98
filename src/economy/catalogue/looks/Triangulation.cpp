/*
 * Builds a Delaunay triangulation by adding points one at a time to a huge triangle that encloses
 * them all. Each insertion replaces the faces whose circles hold the new point, and at the end the
 * faces that still use a corner of the huge triangle are dropped. The points are nudged for the
 * calculation only, and the result refers to the caller's points by index.
 */
#include "economy/catalogue/looks/Triangulation.h"

#include <algorithm>
#include <cmath>

namespace tandix {
namespace {

using Point = glm::dvec2;
using Edge = std::pair<uint32_t, uint32_t>;

/// A triangle with the circle through its corners.
struct Face {
    Triangle corners;
    Point centre;
    double radiusSquared;

    // Works relative to the first corner. For (0, 0), (2, 0) and (0, 2) the offset is (1, 1) and
    // the squared radius 2. Corners in line would divide by 0.
    Face(const Triangle& triangle, const std::vector<Point>& points) : corners(triangle) {
        const Point a = points[corners[0]];
        const Point b = points[corners[1]] - a;
        const Point c = points[corners[2]] - a;
        const Point offset =
            Point(c.y * glm::dot(b, b) - b.y * glm::dot(c, c), b.x * glm::dot(c, c) - c.x * glm::dot(b, b)) /
            (2 * (b.x * c.y - b.y * c.x));
        centre = a + offset;
        radiusSquared = glm::dot(offset, offset);
    }

    bool Encircles(const Point& point) const {
        const double x = point.x - centre.x;
        const double y = point.y - centre.y;
        return x * x + y * y < radiusSquared;
    }
};

/// Bowyer-Watson: takes out the faces whose circles hold the point, and fans the hollow from it.
void Insert(uint32_t index, const std::vector<Point>& points, std::vector<Face>& faces) {
    std::vector<Edge> edges;
    // Runs backwards so that the last face, which fills the gap, has already been tested.
    for (size_t i = faces.size(); i-- > 0;) {
        if (!faces[i].Encircles(points[index])) continue;
        for (size_t side = 0; side < 3; ++side)
            edges.emplace_back(faces[i].corners[side], faces[i].corners[(side + 1) % 3]);
        faces[i] = faces.back();
        faces.pop_back();
    }
    for (const auto& [from, to] : edges) {
        // An edge between two removed faces is listed in both directions and is skipped. The
        // others bound the hollow and keep their direction, so the new faces turn the same way as
        // the old.
        if (std::ranges::find(edges, Edge(to, from)) == edges.end())
            faces.emplace_back(Triangle{from, to, index}, points);
    }
}

}  // namespace

std::vector<Triangle> Triangulate(const std::vector<Vec2>& points) {
    constexpr double Far = 10000;
    constexpr double Nudge = 1e-3;  // so that no three points are in line and no four on a circle

    const auto count = static_cast<uint32_t>(points.size());
    std::vector<Point> nudged;
    for (uint32_t i = 0; i < count; ++i) {
        nudged.push_back(Point(points[i]) + Point(std::sin(i * i * 0.7), std::cos(i * i * 1.3)) * Nudge);
    }
    // Listed in the turning direction that all later faces inherit.
    nudged.insert(nudged.end(), {{-Far, -Far}, {Far, -Far}, {0, Far}});

    std::vector<Face> faces{Face({count, count + 1, count + 2}, nudged)};
    for (uint32_t i = 0; i < count; ++i) Insert(i, nudged, faces);

    std::vector<Triangle> triangles;
    for (const Face& face : faces) {
        if (std::ranges::max(face.corners) < count) triangles.push_back(face.corners);
    }
    return triangles;
}

}  // namespace tandix
