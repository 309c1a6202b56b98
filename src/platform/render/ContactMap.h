#pragma once

#include <vector>

#include "platform/render/SceneView.h"

namespace tandix {

/// The cheap stand-in for shadows: a small, soft height map of the loose objects, made on the processor from one
/// blob each. Whatever lies below that surface is shaded.
class ContactMap {
public:
    void Update(const SceneView& view);
    void Bind(Gpu& gpu, int unit) const { _texture.Bind(gpu, unit); }
    /// From the world to texture coordinates and height.
    const Mat4& ToTexture() const { return _toTexture; }

private:
    struct Blob {
        Vec3 center;      // x and y in cells, z as stored
        glm::mat2 shape;  // the square of its extent, in cells
    };

    std::vector<Blob> FindBlobs(const SceneView& view) const;
    void Stamp(const Blob& blob);

    Mat4 _toTexture{1};
    std::vector<float> _heights;
    Texture _texture{Bitmap()};
};

}  // namespace tandix
