#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/GeometryBuffer.h"
#include "platform/runtime/Math.h"

namespace tandix {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};  // (0, 0) is the texture's top left
    Color32 color{255, 255, 255, 255};

    static VertexLayout Layout();
};

struct MeshBounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// Triangles (a, b, c) for which cross(b - a, c - a) points outwards. Outlines push vertices along their normals, so
/// smooth normals give unbroken outlines.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    MeshBounds Bounds() const;
    /// Keeps normals and faces pointing outwards under any scale, mirroring included.
    void Transform(const Mat4& matrix);
    void Append(const MeshData& other);
    /// Smooth normals, shared between vertices at the same position.
    void RecalculateNormals();
    /// The vertices that reach furthest in each of `directions` evenly spread directions: points for a convex hull.
    std::vector<Vec3> ExtremePoints(int directions = 24) const;
};

/// Unchanging triangles, shared by every renderer that shows them and uploaded when first drawn.
///
/// The triangles that face +z (within `TailTurn`, also when swollen by an outline of up to `TailSwell`) are moved to
/// the end of the index list. A copy that turns +z away from the eye, as a flat item lying face up does with its back,
/// is drawn with the first `FrontIndexCount()` indices only: the others would all be culled.
class Mesh {
public:
    static constexpr float TailTurn = 50;      // degrees
    static constexpr float TailSwell = 0.03f;  // in the mesh's units

    explicit Mesh(MeshData data);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const MeshData& Data() const { return _data; }
    const MeshBounds& Bounds() const { return _bounds; }
    size_t FrontIndexCount() const { return _frontIndexCount; }
    GeometryBuffer& Geometry(Gpu& gpu) const;

private:
    MeshData _data;
    MeshBounds _bounds;
    size_t _frontIndexCount;
    mutable GeometryBuffer _geometry;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace tandix
