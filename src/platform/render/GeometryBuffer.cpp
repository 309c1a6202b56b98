/*
 * Keeps one indexed triangle mesh in GL buffers behind a vertex array and draws it, once or per
 * instance record. Bind is the gate for both: it makes and binds the vertex array, and tells
 * whether indices were uploaded to this context, so drawing before an Upload does nothing.
 * Attribute layouts go into the vertex array once, when their buffer is new; later uploads only
 * replace contents.
 */
#include "platform/render/GeometryBuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/Gpu.h"

namespace tandix {
namespace {

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void Fill(GLenum slot, const GpuObject& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(slot, buffer.Id());
    glBufferData(slot, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

void Describe(const VertexLayout& layout, GLuint location, GLuint divisor) {
    for (const VertexAttribute& attribute : layout.attributes) {
        const bool isByte = attribute.type == VertexAttribute::Type::NormalizedByte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                              static_cast<GLsizei>(layout.stride), BufferOffset(attribute.offset));
        glVertexAttribDivisor(location++, divisor);
    }
}

}  // namespace

GeometryBuffer::GeometryBuffer(VertexLayout layout) : _layout(std::move(layout)) {}

bool GeometryBuffer::Bind(Gpu& gpu) {
    // A new vertex array means a new context, which has none of the old buffers, so the caller
    // must upload again.
    if (_array.Ensure(gpu, GpuObject::Kind::VertexArray)) _indexCount = 0;
    glBindVertexArray(_array.Id());
    return _indexCount > 0;
}

void GeometryBuffer::Upload(Gpu& gpu, std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    // The index buffer binding is stored in the vertex array, so that has to be bound before Fill.
    Bind(gpu);
    const bool isNew = _vertices.Ensure(gpu, GpuObject::Kind::Buffer);
    _indices.Ensure(gpu, GpuObject::Kind::Buffer);
    Fill(GL_ARRAY_BUFFER, _vertices, vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(indices));
    // Describe captures the buffer bound to GL_ARRAY_BUFFER. That is still _vertices, as filling
    // the indices used another slot.
    if (isNew) Describe(_layout, 0, 0);
    _indexCount = indices.size();
}

void GeometryBuffer::Draw(Gpu& gpu, size_t firstIndex, size_t indexCount) {
    if (!Bind(gpu) || indexCount == 0) return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(uint32_t)));
    gpu.CountDrawCall();
}

void GeometryBuffer::DrawInstanced(Gpu& gpu, const VertexLayout& layout, std::span<const std::byte> instances,
                                   size_t indexCount) {
    indexCount = std::min(indexCount, _indexCount);
    if (!Bind(gpu) || instances.empty() || indexCount == 0) return;
    const bool isNew = _instances.Ensure(gpu, GpuObject::Kind::Buffer);
    Fill(GL_ARRAY_BUFFER, _instances, instances);
    // Divisor 1 moves these attributes on once per instance. After a vertex layout of four
    // attributes they start at location 4.
    if (isNew) Describe(layout, _layout.attributes.size(), 1);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size() / layout.stride));
    gpu.CountDrawCall();
}

}  // namespace tandix
