/*
 * Gathers what one camera draws in a frame, all of it in the SceneView constructor. That copies
 * the camera's pose and matrices, picks the light, filters the renderers by layer and subtree, and
 * sorts the meshes so that copies of one mesh lie side by side. MeshInstance is the form in which
 * such a copy goes to the GPU. The lists hold bare pointers to meshes, materials and effects, so a
 * view must not outlive them.
 */
#include "platform/render/SceneView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

#include "platform/render/Camera.h"
#include "platform/render/EffectRenderer.h"
#include "platform/render/PoseSmoother.h"

#include <cmath>

namespace tandix {
namespace {

bool IsWithin(const Node& node, const Node* root) {
    return root && (&node == root || node.IsUnder(*root));
}

bool Sees(const Camera& camera, const Component& component) {
    const Node& node = component.GetNode();
    // The mask has one bit per layer: a node on layer 3 passes when bit 3, worth 8, is set.
    if (!component.IsActiveAndEnabled() || (camera.cullingMask >> node.Layer() & 1) == 0) return false;
    // A camera with a subtree draws only what is in it; one without draws what is in no camera's
    // subtree. A null subtree contains nothing, so it excludes nothing.
    if (camera.Subtree()) return IsWithin(node, camera.Subtree());
    return std::ranges::none_of(Camera::All(), [&](const Camera* other) { return IsWithin(node, other->Subtree()); });
}

// Only the outline that the search finds counts: if that one is disabled or has no width, the mesh
// gets none. The search is skipped while no outlines exist.
const MeshOutline* HighlightOf(const Node& node) {
    const MeshOutline* outline = MeshOutline::All().empty() ? nullptr : node.FindInParents<MeshOutline>();
    return outline && outline->IsEnabled() && outline->width > 0 ? outline : nullptr;
}

}  // namespace

// Transposing turns the matrix's rows into columns, and the 3x4 type keeps the first three. The
// dropped row is (0, 0, 0, 1) for any affine model; the translation ends up in the w of each kept
// row.
MeshInstance::MeshInstance(const Mat4& model, const Color& tint, const Color& emission, float outline)
    : rows(glm::transpose(model)), tint(tint), emission(emission), outline(outline) {}

const VertexLayout& MeshInstance::Layout() {
    using enum VertexAttribute::Type;
    // The first three offsets are plain multiples of a Vec4, so `rows` must stay the first member.
    static const VertexLayout layout{sizeof(MeshInstance),
                                     {{4, Float, 0},
                                      {4, Float, sizeof(Vec4)},
                                      {4, Float, 2 * sizeof(Vec4)},
                                      {4, Float, offsetof(MeshInstance, tint)},
                                      {4, Float, offsetof(MeshInstance, emission)},
                                      {1, Float, offsetof(MeshInstance, outline)}}};
    return layout;
}

void MeshInstance::Draw(Gpu& gpu, GeometryBuffer& geometry, const std::vector<MeshInstance>& instances,
                        size_t indexCount) {
    geometry.DrawInstanced(gpu, Layout(), std::as_bytes(std::span(instances)), indexCount);
}

// A triangle faces away while its normal is less than 90 degrees from the line of sight. The test
// adds up the worst case: the angle between the tail's axis and the view, the spread of the view
// over the mesh, `Mesh::TailTurn` and the margin. False is the cautious answer, as the caller then
// draws every triangle.
bool SceneView::ShowsOnlyFront(const MeshDraw& draw, float outline) const {
    constexpr float Margin = 3;  // degrees, for rounding and for the outline's push away from the eye
    const glm::mat3 linear(draw.model);
    const Vec3 scale(glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2]));
    const float smallest = std::min({scale.x, scale.y, scale.z});
    // Only under a turn and an even scale do the faces' directions turn with the mesh.
    if (draw.material->doubleSided || !(smallest > 0) || std::max({scale.x, scale.y, scale.z}) > smallest * 1.001f ||
        glm::determinant(linear) <= 0 || outline > Mesh::TailSwell * smallest) {
        return false;
    }
    const Vec3 tailFaces = linear[2] / scale.z;
    const MeshBounds& bounds = draw.mesh->Bounds();
    const Vec3 centre(draw.model * Vec4(bounds.Center(), 1));
    const float radius = glm::length(bounds.Size()) / 2 * smallest + outline;
    // The directions from the eye to every point of the mesh lie within `spread` of `ahead`.
    Vec3 ahead = rotation * Vec3(0, 0, 1);
    float spread = 0;
    if (!camera->orthographic) {
        const float distance = glm::distance(centre, position);
        if (distance <= radius) return false;
        ahead = (centre - position) / distance;
        // Half the angle that the bounding sphere fills: a radius of 1 at distance 2 gives
        // asin(0.5), or 30 degrees. An eye inside the sphere has left already, since asin has no
        // value above 1.
        spread = std::asin(radius / distance);
    }
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float turn = std::acos(std::clamp(glm::dot(tailFaces, ahead), -1.0f, 1.0f));
    return turn + spread < (90 - Mesh::TailTurn - Margin) * Pi / 180;
}

SceneView::SceneView(const Camera& camera, RenderQuality quality)
    : camera(&camera),
      position(camera.GetNode().Position()),
      rotation(camera.GetNode().Rotation()),
      viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
      isUpsideDown(camera.Target() != nullptr) {
    // Flipping y in clip space also reverses the winding of triangles on the target.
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
        // This follows the strength alone, so it can be true while `light.shadows` is None.
        // `light` is a copy, and the change for low quality stays within this view.
        hasShadows = light.shadowStrength > 0;
        if (quality == RenderQuality::Low) light.shadows = ShadowMode::None;
    }
}

void SceneView::AddMesh(const MeshRenderer& renderer, RenderQuality quality) {
    const Node& node = renderer.GetNode();
    const Mesh& mesh = quality == RenderQuality::Low && renderer.lightMesh ? *renderer.lightMesh : *renderer.mesh;
    const PoseSmoother* smoother = node.FindInParents<PoseSmoother>();
    const Mat4 model = smoother ? smoother->DrawCorrection() * node.WorldMatrix() : node.WorldMatrix();
    // With w = 0 the box's diagonal is turned and scaled but not moved. A size of (2, 2, 1) under
    // a plain model gives a radius of 1.5, so a centre at depth 10 is sorted as 11.5.
    const float radius = glm::length(Vec3(model * Vec4(mesh.Bounds().Size(), 0))) / 2;
    const float depth = DepthOf(model * Vec4(mesh.Bounds().Center(), 1)) + radius;
    meshes.push_back({&mesh, &renderer.material, model, depth, HighlightOf(node)});
}

void SceneView::SortMeshes() {
    // Meshes are ranked by their nearest copy. With A at depth 1, B at 2 and A at 3, A gets rank 0
    // and B rank 1, and the order becomes A, A, B. Both sorts are stable, so copies with the same
    // mesh and texture stay nearest first.
    std::ranges::stable_sort(meshes, {}, &MeshDraw::depth);
    std::unordered_map<const Mesh*, size_t> ranks;
    for (const MeshDraw& draw : meshes) ranks.emplace(draw.mesh, ranks.size());
    std::ranges::stable_sort(
        meshes, {}, [&](const MeshDraw& draw) { return std::pair(ranks[draw.mesh], draw.material->texture.get()); });
}

}  // namespace tandix
