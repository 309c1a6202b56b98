/*
 * Holds two meshes: the newest solid, and everything finished before it. A new solid pushes the
 * previous one into the finished mesh, and the shaping and painting calls touch only the newest,
 * so their order decides the result. Data joins the two in a copy, which leaves the builder ready
 * for more calls.
 */
#include "platform/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tandix {

MeshBuilder::MeshBuilder(int segments) {
    Segments(segments);
}

MeshBuilder& MeshBuilder::Segments(int segments) {
    _segments = glm::max(segments, 3);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshData& mesh) {
    return Add(mesh);
}

MeshBuilder& MeshBuilder::Again() {
    return Add(_last);
}

// Takes its argument by value: Again passes _last itself, which has to be copied before it is
// merged and replaced here.
MeshBuilder& MeshBuilder::Add(MeshData solid) {
    _finished.Append(_last);
    _last = std::move(solid);
    return *this;
}

MeshBuilder& MeshBuilder::Move(const Vec3& offset) {
    return Transform(glm::translate(Mat4(1), offset));
}

MeshBuilder& MeshBuilder::Rotate(const Vec3& eulerDegrees) {
    return Transform(glm::mat4_cast(Euler(eulerDegrees)));
}

MeshBuilder& MeshBuilder::Scale(const Vec3& factors) {
    return Transform(glm::scale(Mat4(1), factors));
}

MeshBuilder& MeshBuilder::Scale(float factor) {
    return Scale(Vec3(factor));
}

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix) {
    _last.Transform(matrix);
    return *this;
}

MeshBuilder& MeshBuilder::Paint(const Color& color) {
    return Paint([&](const Vec3&) { return color; });
}

MeshBuilder& MeshBuilder::Paint(const std::function<Color(const Vec3&)>& colorAt) {
    for (MeshVertex& vertex : _last.vertices) vertex.color = ToColor32(colorAt(vertex.position));
    return *this;
}

MeshData MeshBuilder::Data() const {
    MeshData data = _finished;
    data.Append(_last);
    return data;
}

MeshPtr MeshBuilder::Build() const {
    return std::make_shared<Mesh>(Data());
}

}  // namespace tandix
