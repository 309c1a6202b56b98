#pragma once

#include <utility>
#include <vector>

#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"

namespace tandix {

/// The scene's depth as the light sees it. It is kept for as long as nothing moves.
class ShadowMap {
public:
    /// May change the Gpu's target.
    void Update(Gpu& gpu, const SceneView& view);
    void Bind(int unit) const;
    /// From the world to texture coordinates and depth.
    Mat4 ToTexture() const;

private:
    using Casters = std::vector<std::pair<const Mesh*, Mat4>>;

    void Allocate(Gpu& gpu);
    void DrawCasters(Gpu& gpu);

    ShaderProgram _program{"shadow"};
    GpuObject _framebuffer;
    GpuObject _texture;
    Mat4 _viewProjection{1};
    Casters _casters;
};

}  // namespace tandix
