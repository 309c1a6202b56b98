#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/GpuObject.h"

namespace tandix {

struct VertexAttribute {
    enum class Type { Float, NormalizedByte };

    int components = 0;
    Type type = Type::Float;
    size_t offset = 0;
};

/// Attribute i is the shader's layout(location = i).
struct VertexLayout {
    size_t stride = 0;
    std::vector<VertexAttribute> attributes;
};

/// Indexed triangles on the GPU, of any vertex type.
class GeometryBuffer {
public:
    explicit GeometryBuffer(VertexLayout layout);

    /// Makes this the geometry to draw. False when it has not been uploaded to this context yet.
    bool Bind(Gpu& gpu);
    /// Replaces the contents: `Upload(gpu, std::as_bytes(std::span(vertices)), indices)`.
    void Upload(Gpu& gpu, std::span<const std::byte> vertices, std::span<const uint32_t> indices);
    void Draw(Gpu& gpu, size_t firstIndex, size_t indexCount);
    /// Draws everything, or the first `indexCount` indices, once per record of `instances`, whose attributes take the
    /// locations after the vertex's.
    void DrawInstanced(Gpu& gpu, const VertexLayout& layout, std::span<const std::byte> instances,
                       size_t indexCount = SIZE_MAX);

private:
    VertexLayout _layout;
    GpuObject _array;
    GpuObject _vertices;
    GpuObject _indices;
    GpuObject _instances;
    size_t _indexCount = 0;
};

}  // namespace tandix
