/*
 * Draws the opaque shadow casters into a depth texture from the light's side. `Update` compares
 * the casters and the light's matrix with those of the last drawing and returns early when both
 * are equal. Otherwise it keeps the new ones and redraws everything. `Bind` and `ToTexture` then
 * serve the shaders that look the shadows up, so they need an `Update` first.
 */
#include "platform/render/ShadowMap.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Gpu.h"

namespace tandix {
namespace {

constexpr int Size = 1024;
constexpr float DepthBias = 0.06f;  // world units

Mat4 LightViewProjection(const SceneView& view) {
    const float range = view.light.shadowRange;
    const Mat4 turn = glm::mat4_cast(glm::conjugate(LookRotation(-view.toLight, {0, 0, 1})));
    // The box is centred on `shadowCenter` and reaches twice as far along the light as across it.
    // A range of 10 covers 20 by 20 units, 40 deep, with texels about 0.02 units wide.
    return glm::orthoLH_NO(-range, range, -range, range, -2 * range, 2 * range) *
           glm::translate(turn, -view.light.shadowCenter);
}

}  // namespace

void ShadowMap::Update(Gpu& gpu, const SceneView& view) {
    Casters casters;
    for (const MeshDraw& draw : view.meshes) {
        if (draw.material->castsShadow && draw.IsOpaque()) casters.emplace_back(draw.mesh, draw.model);
    }
    const Mat4 viewProjection = LightViewProjection(view);
    const bool isNew = _framebuffer.Ensure(gpu, GpuObject::Kind::Framebuffer);
    if (isNew) Allocate(gpu);
    // The comparison includes the order of casters, which comes from the view's sorting, so a
    // moving camera can cause a redraw too. A new framebuffer has no contents and is always drawn.
    if (!isNew && casters == _casters && viewProjection == _viewProjection) return;

    _casters = std::move(casters);
    _viewProjection = viewProjection;
    gpu.SetTarget(_framebuffer.Id(), Size, Size);
    gpu.Clear(std::nullopt);
    gpu.SetBlend(BlendMode::Opaque);
    gpu.SetDepth(DepthMode::TestAndWrite);
    gpu.SetCull(CullMode::Back);
    _program.Use(gpu);
    // Casters are pushed away from the light by the bias, so that lit surfaces do not shade
    // themselves. `_viewProjection` stays without it, for the comparison above and for
    // `ToTexture`.
    _program.Set("uViewProjection", glm::translate(viewProjection, -view.toLight * DepthBias));
    DrawCasters(gpu);
}

void ShadowMap::DrawCasters(Gpu& gpu) {
    std::vector<MeshInstance> instances;
    for (size_t i = 0; i < _casters.size(); ++i) {
        const auto& [mesh, model] = _casters[i];
        instances.emplace_back(model);
        // Neighbours with the same mesh gather into one instanced draw: A, A, B takes two draws.
        // This relies on SceneView having put copies side by side.
        if (i + 1 < _casters.size() && _casters[i + 1].first == mesh) continue;
        MeshInstance::Draw(gpu, mesh->Geometry(gpu), instances);
        instances.clear();
    }
}

void ShadowMap::Allocate(Gpu& gpu) {
    _texture.Ensure(gpu, GpuObject::Kind::Texture);
    Bind(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Size, Size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lets a sampler2DShadow compare depths itself. In GLES 3.0 a depth texture with linear
    // filtering is incomplete without it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.Id(), 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Id());
}

Mat4 ShadowMap::ToTexture() const {
    // Halving and then adding 0.5 takes clip space's -1 to 1 to 0 to 1, for depth as well.
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * _viewProjection;
}

}  // namespace tandix
