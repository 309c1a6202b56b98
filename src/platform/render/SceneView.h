#pragma once

#include <vector>

#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQuality.h"

namespace tandix {

class Camera;
class EffectRenderer;

struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1};
    float depth = 0;  // of its far side, along the view
    const MeshOutline* highlight = nullptr;

    bool IsOpaque() const { return material->blend == Material::Blend::Opaque && material->tint.a >= 1; }
};

/// What the shaders know of one copy of a mesh.
struct MeshInstance {
    explicit MeshInstance(const Mat4& model, const Color& tint = {}, const Color& emission = Color::Black(),
                          float outline = 0);

    static const VertexLayout& Layout();
    static void Draw(Gpu& gpu, GeometryBuffer& geometry, const std::vector<MeshInstance>& instances,
                     size_t indexCount = SIZE_MAX);

    glm::mat3x4 rows;
    Color tint;
    Color emission;
    float outline;  // world units to swell by
};

/// Everything that one camera sees in one frame.
struct SceneView {
    SceneView(const Camera& camera, RenderQuality quality);

    float DepthOf(const Vec3& point) const { return glm::dot(point - position, rotation * Vec3(0, 0, 1)); }
    /// Whether every triangle of the mesh's tail (see `Mesh`), and of its outline `outline` world units wide, faces
    /// away from the eye, so that the first `Mesh::FrontIndexCount()` indices draw all that shows.
    bool ShowsOnlyFront(const MeshDraw& draw, float outline) const;

    const Camera* camera;
    Vec3 position;
    Quat rotation;
    Mat4 viewProjection;
    bool isUpsideDown;  // textures have their first row at the top, the screen at the bottom

    LightSettings light;
    Vec3 toLight;
    Vec3 sky{0, 1, 0};
    bool hasShadows = false;

    std::vector<MeshDraw> meshes;  // nearest first, but opaque copies of a mesh together
    std::vector<const EffectRenderer*> effects;

private:
    void FindLight(RenderQuality quality);
    void AddMesh(const MeshRenderer& renderer, RenderQuality quality);
    void SortMeshes();
};

}  // namespace tandix
