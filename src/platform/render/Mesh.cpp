/*
 * Holds triangles in main memory with the operations that build and reshape them, and wraps the
 * result in a Mesh that no longer changes. The Mesh constructor takes the data over, measures it,
 * sorts its triangles for culling and notes its size in the ledger until destruction. Geometry
 * uploads from the kept data at first use, and again for a new context.
 */
#include "platform/render/Mesh.h"

#include <fmt/format.h>

#include "platform/render/ResourceLedger.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace tandix {
namespace {

Vec3 UnitOrUp(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3(0, 1, 0);
}

/// The index-th of `count` points of a spiral that covers the unit sphere evenly.
Vec3 SpreadDirection(int index, int count) {
    constexpr float GoldenAngle = 2.39996323f;
    // Equal steps in z cut the sphere into bands of equal area. For 24 points z runs from about
    // 0.958 to -0.958, so the poles themselves are never hit.
    const float z = 1 - 2 * (index + 0.5f) / count;
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(index * GoldenAngle), radius * std::sin(index * GoldenAngle), z};
}

/// Moves the triangles that face +z, swollen or not, behind the others, and answers how many indices come before them.
size_t MoveTailToEnd(MeshData& mesh) {
    const float leastZ = std::cos(Mesh::TailTurn * Pi / 180);
    const auto isTail = [&](size_t first) {
        // A triangle has to pass unswollen, at half swell and at full swell, because pushing
        // corners along different normals can tilt it.
        for (const float swell : {0.0f, Mesh::TailSwell / 2, Mesh::TailSwell}) {
            const auto corner = [&](size_t n) {
                const MeshVertex& vertex = mesh.vertices[mesh.indices[first + n]];
                return vertex.position + vertex.normal * swell;
            };
            const Vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            const float length = glm::length(face);
            // Comparing with `leastZ * length` tests the angle without dividing. Triangles without
            // area, or with NaN in them, fail the first test and stay in front, where they are
            // always drawn.
            if (!(length > 0) || face.z < leastZ * length) return false;
        }
        return true;
    };
    std::vector<uint32_t> front, tail;
    // Both groups keep their order. One or two indices left over at the end are dropped.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::vector<uint32_t>& to = isTail(i) ? tail : front;
        to.insert(to.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(i),
                  mesh.indices.begin() + static_cast<std::ptrdiff_t>(i) + 3);
    }
    const size_t count = front.size();
    front.insert(front.end(), tail.begin(), tail.end());
    mesh.indices = std::move(front);
    return count;
}

}  // namespace

MeshBounds MeshData::Bounds() const {
    if (vertices.empty()) return {};
    MeshBounds bounds{vertices[0].position, vertices[0].position};
    for (const MeshVertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

void MeshData::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    const bool mirrors = glm::determinant(linear) < 0;
    // The cofactor matrix turns normals like the inverse transpose does, but also exists for a flattening scale.
    const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                              glm::cross(linear[0], linear[1]));
    for (MeshVertex& vertex : vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        // The cofactor matrix is the inverse transpose times the determinant, so mirroring flips
        // its sign. For scale (-1, 1, 1) it is diagonal (1, -1, -1), and the factor -1 makes that
        // (-1, 1, 1), as wanted.
        vertex.normal = UnitOrUp(cofactors * vertex.normal * (mirrors ? -1.0f : 1.0f));
    }
    if (!mirrors) return;
    // Mirroring reverses the winding; swapping two corners makes the faces point outwards again.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void MeshData::Append(const MeshData& other) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices) indices.push_back(base + index);
}

void MeshData::RecalculateNormals() {
    const auto place = [](const MeshVertex& vertex) {
        // Positions are compared on a grid of 1/4096 unit, so tiny rounding differences still
        // count as one place: 1.00001 and 1 both give 4096.
        const glm::ivec3 cell(glm::round(vertex.position * 4096.0f));
        return std::tuple(cell.x, cell.y, cell.z);
    };
    std::map<std::tuple<int, int, int>, Vec3> sums;
    for (const MeshVertex& vertex : vertices) sums[place(vertex)] = Vec3(0);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const MeshVertex& a = vertices[indices[i]];
        const MeshVertex& b = vertices[indices[i + 1]];
        const MeshVertex& c = vertices[indices[i + 2]];
        // Left unnormalized: its length is twice the triangle's area, so larger triangles weigh
        // more in the smooth normal.
        const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
        for (const MeshVertex* corner : {&a, &b, &c}) sums[place(*corner)] += area;
    }
    // Vertices without triangles, or whose sums cancel out, get the up vector instead of a
    // division by zero.
    for (MeshVertex& vertex : vertices) vertex.normal = UnitOrUp(sums[place(vertex)]);
}

std::vector<Vec3> MeshData::ExtremePoints(int directions) const {
    std::vector<Vec3> points;
    if (vertices.empty()) return points;
    // Directions are spread over the shape as if it filled a cube, so that a flat one keeps points on its faces.
    const Vec3 stretch = 1.0f / glm::max(Bounds().Size(), Vec3(0.001f));
    for (int i = 0; i < directions; ++i) {
        const Vec3 direction = SpreadDirection(i, directions) * stretch;
        const auto reach = [&](const MeshVertex& vertex) { return glm::dot(vertex.position, direction); };
        const Vec3 furthest = std::ranges::max_element(vertices, {}, reach)->position;
        // Several directions often find the same corner, so the result can be much shorter than
        // `directions`: a plain box yields at most 8 points.
        if (std::ranges::find(points, furthest) == points.end()) points.push_back(furthest);
    }
    return points;
}

VertexLayout MeshVertex::Layout() {
    using enum VertexAttribute::Type;
    // The order sets the shader locations: position 0, normal 1, uv 2, colour 3. Instance
    // attributes follow from 4.
    return {sizeof(MeshVertex),
            {{3, Float, offsetof(MeshVertex, position)},
             {3, Float, offsetof(MeshVertex, normal)},
             {2, Float, offsetof(MeshVertex, uv)},
             {4, NormalizedByte, offsetof(MeshVertex, color)}}};
}

// Members are initialised in the order of their declaration, so `_data` is filled before its
// bounds are taken and its indices reordered.
Mesh::Mesh(MeshData data)
    : _data(std::move(data)),
      _bounds(_data.Bounds()),
      _frontIndexCount(MoveTailToEnd(_data)),
      _geometry(MeshVertex::Layout()) {
    ResourceLedger::Note({.kind = ResourceKind::Mesh,
                          .object = this,
                          .bytes = _data.vertices.size() * sizeof(MeshVertex) + _data.indices.size() * sizeof(uint32_t),
                          .name = fmt::format("Mesh, {} triangles", _data.TriangleCount())});
}

Mesh::~Mesh() {
    // The ledger entry is keyed by address, so it must go before another object can take that
    // address.
    ResourceLedger::Forget(this);
}

GeometryBuffer& Mesh::Geometry(Gpu& gpu) const {
    // Bind fails after a context change too, which makes this upload again. Either way the vertex
    // array is bound on return.
    if (!_geometry.Bind(gpu)) _geometry.Upload(gpu, std::as_bytes(std::span(_data.vertices)), _data.indices);
    return _geometry;
}

}  // namespace tandix
