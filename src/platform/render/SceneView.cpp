#include "platform/render/SceneView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

#include "platform/render/Camera.h"
#include "platform/render/EffectRenderer.h"
#include "platform/render/PoseSmoother.h"

namespace tandix {
namespace {

bool IsWithin(const Node& node, const Node* root) {
    return root && (&node == root || node.IsUnder(*root));
}

bool Sees(const Camera& camera, const Component& component) {
    const Node& node = component.GetNode();
    if (!component.IsActiveAndEnabled() || (camera.cullingMask >> node.Layer() & 1) == 0) return false;
    if (camera.Subtree()) return IsWithin(node, camera.Subtree());
    return std::ranges::none_of(Camera::All(), [&](const Camera* other) { return IsWithin(node, other->Subtree()); });
}

const MeshOutline* HighlightOf(const Node& node) {
    const MeshOutline* outline = MeshOutline::All().empty() ? nullptr : node.FindInParents<MeshOutline>();
    return outline && outline->IsEnabled() && outline->width > 0 ? outline : nullptr;
}

}  // namespace

MeshInstance::MeshInstance(const Mat4& model, const Color& tint, const Color& emission, float outline)
    : rows(glm::transpose(model)), tint(tint), emission(emission), outline(outline) {}

const VertexLayout& MeshInstance::Layout() {
    using enum VertexAttribute::Type;
    static const VertexLayout layout{sizeof(MeshInstance),
                                     {{4, Float, 0},
                                      {4, Float, sizeof(Vec4)},
                                      {4, Float, 2 * sizeof(Vec4)},
                                      {4, Float, offsetof(MeshInstance, tint)},
                                      {4, Float, offsetof(MeshInstance, emission)},
                                      {1, Float, offsetof(MeshInstance, outline)}}};
    return layout;
}

void MeshInstance::Draw(Gpu& gpu, GeometryBuffer& geometry, const std::vector<MeshInstance>& instances) {
    geometry.DrawInstanced(gpu, Layout(), std::as_bytes(std::span(instances)));
}

SceneView::SceneView(const Camera& camera, RenderQuality quality)
    : camera(&camera),
      position(camera.GetNode().Position()),
      rotation(camera.GetNode().Rotation()),
      viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
      isUpsideDown(camera.Target() != nullptr) {
    if (isUpsideDown) viewProjection = glm::scale(Mat4(1), Vec3(1, -1, 1)) * viewProjection;
    FindLight(quality);
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (renderer->mesh && renderer->material.tint.a > 0 && Sees(camera, *renderer)) AddMesh(*renderer, quality);
    }
    SortMeshes();
    for (const EffectRenderer* effect : EffectRenderer::All()) {
        if (Sees(camera, *effect)) effects.push_back(effect);
    }
}

void SceneView::FindLight(RenderQuality quality) {
    toLight = glm::normalize(DirectionalLight::UsualSource);
    if (camera->Subtree()) {
        // As if the camera looked down on it, as it does on a scene.
        const Quat lookingDown = rotation * Euler({-55, 0, 0});
        toLight = lookingDown * toLight;
        sky = lookingDown * sky;
    } else if (const DirectionalLight* main = DirectionalLight::Main()) {
        light = *main;
        toLight = -main->GetNode().Forward();
        hasShadows = light.shadowStrength > 0;
        if (quality == RenderQuality::Low) light.shadows = ShadowMode::None;
    }
}

void SceneView::AddMesh(const MeshRenderer& renderer, RenderQuality quality) {
    const Node& node = renderer.GetNode();
    const Mesh& mesh = quality == RenderQuality::Low && renderer.lightMesh ? *renderer.lightMesh : *renderer.mesh;
    const PoseSmoother* smoother = node.FindInParents<PoseSmoother>();
    const Mat4 model = smoother ? smoother->DrawCorrection() * node.WorldMatrix() : node.WorldMatrix();
    const float radius = glm::length(Vec3(model * Vec4(mesh.Bounds().Size(), 0))) / 2;
    const float depth = DepthOf(model * Vec4(mesh.Bounds().Center(), 1)) + radius;
    meshes.push_back({&mesh, &renderer.material, model, depth, HighlightOf(node)});
}

void SceneView::SortMeshes() {
    std::ranges::stable_sort(meshes, {}, &MeshDraw::depth);
    std::unordered_map<const Mesh*, size_t> ranks;
    for (const MeshDraw& draw : meshes) ranks.emplace(draw.mesh, ranks.size());
    std::ranges::stable_sort(
        meshes, {}, [&](const MeshDraw& draw) { return std::pair(ranks[draw.mesh], draw.material->texture.get()); });
}

}  // namespace tandix
