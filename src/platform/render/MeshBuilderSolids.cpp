/*
 * Turns each kind of solid into vertices and triangles and hands the result to Add as the newest
 * solid. Round solids become a profile that Lathe spins, tubes become rings that Skin covers, and
 * slabs become bevel rows whose two faces Fill closes. Nearly all of the surfaces pass through
 * Sheet, which joins rows of vertices into triangles. AddTriangle then settles the winding from
 * the vertex normals, so normals have to be in place before triangles are made, and the order of a
 * triangle's corners does not matter.
 */
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <numeric>

#include "platform/render/MeshBuilder.h"

namespace tandix {
namespace {

constexpr float QuarterTurn = glm::half_pi<float>();

template <class Vector>
Vector UnitOrZero(const Vector& vector) {
    const float length = glm::length(vector);
    // Points that coincide have no direction; zero keeps NaN out of the normals and lets sums
    // ignore them.
    return length > 1e-7f ? vector / length : Vector(0);
}

Vec2 AtAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

/// To the right of the way from one point to the next: outwards on a counter-clockwise outline.
Vec2 EdgeNormal(const Vec2& from, const Vec2& to) {
    return UnitOrZero(Vec2(to.y - from.y, from.x - to.x));
}

/// Winds the triangle to agree with its normals, and leaves it out when it has no area (at a pole or a crease).
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = mesh.vertices;
    const Vec3 area = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    if (glm::length(area) < 1e-7f) return;
    if (glm::dot(area, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    // Vertices of a dropped triangle stay in the mesh, so the index arithmetic of Sheet and Fill
    // still holds.
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// A sheet of rows of vertices; with `wraps`, the last vertex of each row joins its first.
template <class VertexAt>
MeshData Sheet(int rows, int columns, bool wraps, VertexAt vertexAt) {
    MeshData mesh;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) mesh.vertices.push_back(vertexAt(row, column));
    }
    for (int row = 0; row + 1 < rows; ++row) {
        // Without wrapping, 5 columns give 4 quads to a row; with it they give 5, the last one
        // reaching back to column 0.
        for (int column = 0; column < (wraps ? columns : columns - 1); ++column) {
            const uint32_t here = row * columns + column;
            const uint32_t next = row * columns + (column + 1) % columns;
            AddTriangle(mesh, here, here + columns, next);
            AddTriangle(mesh, next, here + columns, next + columns);
        }
    }
    return mesh;
}

// Leaves out a point that repeats the one before it. Two arcs that meet would otherwise double
// their shared point, and Lathe would show a crease there.
void AppendArc(std::vector<Vec2>& profile, const Vec2& center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 point = center + AtAngle(glm::mix(from, to, static_cast<float>(step) / steps)) * radius;
        if (profile.empty() || glm::distance(point, profile.back()) > 1e-5f) profile.push_back(point);
    }
}

/// Leans towards the longer edge, so that a flat face stays flat right up to its bevel.
Vec2 ProfileNormal(const std::vector<Vec2>& profile, size_t i) {
    // At a doubled point one neighbour is the point itself, so the first copy gets the normal of
    // the edge before and the second that of the edge after. That is what makes a crease.
    const Vec2 normal = EdgeNormal(profile[i == 0 ? 0 : i - 1], profile[std::min(i + 1, profile.size() - 1)]);
    // All vertices of a pole lie in one place and share a straight normal, so a cap shades evenly.
    // The tip of a steep cone has a flatter normal and keeps that of its side.
    const bool isPole = profile[i].x < 1e-5f && std::abs(normal.y) > 0.8f;
    return isPole ? Vec2(0, normal.y < 0 ? -1 : 1) : normal;
}

// Drops repeated neighbours and a repeated closing point, which would give edges without a
// direction. The sum is twice the signed area: the clockwise square (0, 0), (0, 1), (1, 1), (1, 0)
// gives -2 and is reversed.
std::vector<Vec2> CounterClockwise(std::vector<Vec2> outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Fills a counter-clockwise outline, whose points are the mesh's vertices from `base` on, by clipping ears.
void Fill(MeshData& mesh, const std::vector<Vec2>& outline, uint32_t base) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    size_t at = 0;
    size_t misses = 0;
    while (left.size() >= 3) {
        at %= left.size();
        const uint32_t before = left[(at + left.size() - 1) % left.size()];
        const uint32_t after = left[(at + 1) % left.size()];
        const Vec2 a = outline[before];
        const Vec2 b = outline[left[at]];
        const Vec2 c = outline[after];
        const auto inside = [&](uint32_t other) {
            const Vec2 p = outline[other];
            // Compares positions, not indices, so neither the corners themselves nor other points
            // at the same place block an ear.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // The first test rejects corners that bend inwards. A straight corner passes: its point
        // leaves the list, and AddTriangle drops the empty triangle.
        const bool isEar = Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, inside);
        // An outline that crosses itself runs out of ears; any corner then has to do.
        if (isEar || ++misses > left.size()) {
            AddTriangle(mesh, base + before, base + left[at], base + after);
            left.erase(left.begin() + static_cast<ptrdiff_t>(at));
            // Counting starts again after each cut, so a corner is forced only after a full round
            // without an ear. This is also what guarantees that the loop ends.
            misses = 0;
        }
        ++at;
    }
}

/// One cross-section of a tube. `lean` tips its normals along the tube, for the rounded ends.
struct Ring {
    Vec3 center;
    Vec3 along;
    // A unit vector at right angles to `along`; Skin measures the angle around the tube from it.
    Vec3 side;
    float radius = 0;
    float lean = 0;
};

std::vector<Ring> RingsAlong(const std::vector<Vec3>& path, const std::vector<float>& radii, bool closed) {
    const int count = static_cast<int>(path.size());
    // A closed path wraps round to find neighbours. An open one repeats its end point, whose zero
    // difference leaves the end ring facing along its only edge.
    const auto pointAt = [&](int i) { return path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Ring> rings;
    for (int i = 0; i < count; ++i) {
        // Both edges are brought to unit length first, so a long one does not outweigh a short one
        // in the bend.
        const Vec3 along = UnitOrZero(UnitOrZero(pointAt(i + 1) - path[i]) + UnitOrZero(path[i] - pointAt(i - 1)));
        // Carrying the side on from ring to ring keeps the tube from twisting.
        const Vec3 firstSide = std::abs(along.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        const Vec3 side = rings.empty() ? firstSide : rings.back().side;
        // Removes the part of the side that points along the tube, so the ring stays square to the
        // path after a bend.
        rings.push_back({path[i], along, UnitOrZero(side - along * glm::dot(side, along)), radii[i]});
    }
    return rings;
}

void RoundEnds(std::vector<Ring>& rings, int steps) {
    const auto leaning = [](Ring ring, float lean) {
        ring.center += ring.along * ring.radius * std::sin(lean);
        ring.radius *= std::cos(lean);
        ring.lean = lean;
        return ring;
    };
    // Copies, because the insertions below move the elements and change which ring is first and
    // last.
    const Ring first = rings.front();
    const Ring last = rings.back();
    for (int step = 1; step <= steps; ++step) {
        rings.insert(rings.begin(), leaning(first, -QuarterTurn * step / steps));
        rings.push_back(leaning(last, QuarterTurn * step / steps));
    }
}

MeshData Skin(const std::vector<Ring>& rings, int sides) {
    return Sheet(static_cast<int>(rings.size()), sides, true, [&](int row, int column) {
        const Ring& ring = rings[row];
        const Vec2 around = AtAngle(4 * QuarterTurn * column / sides);
        const Vec3 out = ring.side * around.x + glm::cross(ring.along, ring.side) * around.y;
        return MeshVertex{ring.center + out * ring.radius,
                          out * std::cos(ring.lean) + ring.along * std::sin(ring.lean)};
    });
}

/// Stretches the texture over the mesh as seen along the third axis.
void ProjectTexture(MeshData& mesh, int rightAxis, int upAxis) {
    const MeshBounds bounds = mesh.Bounds();
    for (MeshVertex& vertex : mesh.vertices) {
        // The lower limit avoids dividing by zero along an axis in which the mesh is flat, such as
        // the height of a floor.
        const Vec3 share = (vertex.position - bounds.min) / glm::max(bounds.Size(), Vec3(1e-6f));
        vertex.uv = {share[rightAxis], 1 - share[upAxis]};
    }
}

}  // namespace

// With 16 segments a quarter circle gets 4 steps, a bevel 2 and a tube 8 sides. The lower limits
// in these three methods matter at 3 segments, where the plain divisions give 0, 0 and 1 and the
// arcs would divide by zero.
int MeshBuilder::QuarterSteps() const {
    return std::max(_segments / 4, 2);
}

int MeshBuilder::BevelSteps() const {
    return std::clamp(_segments / 6, 1, 5);
}

int MeshBuilder::TubeSides() const {
    return std::max(_segments / 2, 5);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile) {
    const int rows = static_cast<int>(profile.size());
    // One column more than there are segments: the seam needs two vertices in the same place, with
    // u = 0 and u = 1, or the texture would run backwards across the last strip.
    return Add(Sheet(rows, _segments + 1, false, [&](int row, int column) {
        // The remainder gives the last column exactly the angle of the first, so the seam has no
        // gap from rounding.
        const Vec2 around = AtAngle(4 * QuarterTurn * (column % _segments) / _segments);
        const auto spun = [&](const Vec2& point) { return Vec3(point.x * around.x, point.y, point.x * around.y); };
        const Vec2 uv(static_cast<float>(column) / _segments, 1 - static_cast<float>(row) / std::max(rows - 1, 1));
        return MeshVertex{spun(profile[row]), spun(ProfileNormal(profile, row)), uv};
    }));
}

MeshBuilder& MeshBuilder::Sphere(float radius) {
    return Capsule(radius, 2 * radius);
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height) {
    // Half the length of the straight part: radius 0.05 and height 0.4 give 0.15. A height below
    // twice the radius gives 0, and so a plain sphere.
    const float reach = std::max(height / 2 - radius, 0.0f);
    std::vector<Vec2> profile;
    AppendArc(profile, {0, -reach}, radius, -QuarterTurn, 0, QuarterSteps());
    AppendArc(profile, {0, reach}, radius, 0, QuarterTurn, QuarterSteps());
    return Lathe(profile);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, float edgeRadius) {
    // The lower limit keeps a small bevel even for an edge radius of 0. Without it each arc would
    // shrink to a single point, whose one normal would blend cap and side together.
    const float edge = std::max(std::min({edgeRadius, radius * 0.99f, height / 2}), 0.001f);
    std::vector<Vec2> profile = {{0, -height / 2}};
    AppendArc(profile, {radius - edge, edge - height / 2}, edge, -QuarterTurn, 0, BevelSteps());
    AppendArc(profile, {radius - edge, height / 2 - edge}, edge, 0, QuarterTurn, BevelSteps());
    profile.emplace_back(0, height / 2);
    return Lathe(profile);
}

MeshBuilder& MeshBuilder::Cone(float bottomRadius, float topRadius, float height) {
    const Vec2 bottom(bottomRadius, -height / 2);
    const Vec2 top(topRadius, height / 2);
    // Both rims are given twice, so the caps stay flat against the sloping side.
    return Lathe({{0, bottom.y}, bottom, bottom, top, top, {0, top.y}});
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius) {
    return Tube(Flat(Ellipse(Vec2(radius), _segments)), tubeRadius, true);
}

MeshBuilder& MeshBuilder::RoundedBox(const Vec3& size, float cornerRadius) {
    const float radius = std::max(cornerRadius, 0.002f);
    // The edge radius is 0.9 of the corner radius, because the bevel pulls the rim of each face
    // inwards by that much; the rest keeps its corners from collapsing into a point.
    return Extrude(RoundedRectangle(Vec2(size), radius, BevelSteps()), size.z,
                   std::min({radius, size.x / 2, size.y / 2}) * 0.9f);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, bool closed) {
    const std::vector<float> radii(path.size(), radius);
    if (!closed || path.size() < 3) return Tube(path, radii);
    std::vector<Ring> rings = RingsAlong(path, radii, true);
    // The first ring is repeated at the end, so the last strip closes the loop.
    rings.push_back(rings.front());
    return Add(Skin(rings, TubeSides()));
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii) {
    // Adds an empty solid rather than nothing, so the calls chained after it do not reshape the
    // solid before.
    if (path.size() < 2 || radii.size() < path.size()) return Add({});
    std::vector<Ring> rings = RingsAlong(path, radii, false);
    RoundEnds(rings, std::max(BevelSteps(), 2));
    return Add(Skin(rings, TubeSides()));
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, float edgeRadius) {
    const std::vector<Vec2> points = CounterClockwise(outline);
    const int count = static_cast<int>(points.size());
    const int steps = BevelSteps();
    // Deeper bevels would pass each other in the middle of the slab.
    const float edge = std::min(edgeRadius, depth / 2);
    // Rows run from the rim of the front face over both bevels to the rim of the back face.
    MeshData mesh = Sheet(2 * (steps + 1), count, true, [&](int row, int column) {
        const bool isFront = row <= steps;
        // With 2 steps the six rows stand at -90, -45, 0, 0, 45 and 90 degrees. The two rows at 0
        // bound the straight side, and the outer ones have normals straight along z, ready for the
        // faces.
        const Vec2 bevel = AtAngle(QuarterTurn * (row - steps - (isFront ? 0 : 1)) / steps);
        const Vec2 before = points[(column + count - 1) % count];
        const Vec2 point = points[column];
        const Vec2 after = points[(column + 1) % count];
        const Vec2 out = UnitOrZero(EdgeNormal(before, point) + EdgeNormal(point, after));
        const float z = (isFront ? -1 : 1) * (depth / 2 - edge) + edge * bevel.y;
        return MeshVertex{Vec3(point - out * edge * (1 - bevel.x), z), Vec3(out * bevel.x, bevel.y)};
    });
    // Normals lean towards the longer edge only now: at a sharp corner they would have wound the shorter one inside
    // out.
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec3& normal = mesh.vertices[i].normal;
        const Vec2 leaning = EdgeNormal(points[(i + count - 1) % count], points[(i + 1) % count]);
        // Only the direction in the xy plane changes; keeping its length and z preserves the tilt
        // of the bevel.
        normal = Vec3(leaning * glm::length(Vec2(normal)), normal.z);
    }
    std::vector<Vec2> face;
    for (int i = 0; i < count; ++i) face.emplace_back(mesh.vertices[i].position);
    Fill(mesh, face, 0);
    // The last row has the same x and y as the first, so one outline serves both faces. Their
    // opposite normals make AddTriangle wind them in opposite ways.
    Fill(mesh, face, mesh.vertices.size() - count);
    ProjectTexture(mesh, 0, 1);
    return Add(std::move(mesh));
}

MeshBuilder& MeshBuilder::Floor(const std::vector<Vec2>& outline) {
    const std::vector<Vec2> points = CounterClockwise(outline);
    MeshData mesh;
    for (const Vec3& point : Flat(points)) mesh.vertices.push_back({point});
    Fill(mesh, points, 0);
    ProjectTexture(mesh, 0, 2);
    return Add(std::move(mesh));
}

MeshBuilder& MeshBuilder::Quad(const Vec2& size) {
    return Add(Sheet(2, 2, false, [&](int row, int column) {
        // Row 0 is the upper edge and has v = 0, the top of the texture.
        return MeshVertex{Vec3(Vec2(column - 0.5f, 0.5f - row) * size, 0), {0, 0, -1}, Vec2(column, row)};
    }));
}

}  // namespace tandix
