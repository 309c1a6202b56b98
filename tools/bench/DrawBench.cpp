#include "bench/DrawBench.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/Gpu.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScenePainter.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"

namespace tandix {
namespace {

// The painter's own choice of program for a material, so that both loops pay for the same fragments.
std::string DefinesOf(const SceneView& view, const Material& material, bool isBlended) {
    std::string defines;
    if (material.lit) {
        defines += "#define LIT\n";
        if (view.hasShadows && view.light.shadows == ShadowMode::None) defines += "#define CONTACT_MAP\n";
        if (view.hasShadows && view.light.shadows != ShadowMode::None) defines += "#define SHADOW_MAP\n";
        if (view.hasShadows && view.light.shadows == ShadowMode::Soft) defines += "#define SOFT_SHADOWS\n";
        if (Vec3(material.emission.r, material.emission.g, material.emission.b) != Vec3(0))
            defines += "#define EMISSIVE\n";
    }
    if (material.texture) defines += "#define TEXTURED\n";
    if (isBlended) defines += "#define BLENDED\n";
    return defines;
}

// The swollen copy behind a lit mesh that draws its outline, as the painter sizes it.
float OutlineWidth(const MeshDraw& draw) {
    const auto scale = [&](int axis) { return glm::length(Vec3(draw.model[axis])); };
    return draw.material->lit ? draw.material->outline * std::min({scale(0), scale(1), scale(2)}) : 0;
}

}  // namespace

struct DrawPassMeter::Parts {
    ScenePainter painter;
    std::map<std::string, ShaderProgram> programs;

    void DrawBare(Gpu& gpu, const SceneView& view) {
        struct Batch {
            const MeshDraw* first;
            std::vector<MeshInstance> instances;
        };
        std::map<std::pair<std::string, const Mesh*>, Batch> batches;
        for (const MeshDraw& draw : view.meshes) {
            const std::string defines = DefinesOf(view, *draw.material, !draw.IsOpaque());
            Batch& batch = batches.try_emplace({defines, draw.mesh}, Batch{&draw, {}}).first->second;
            batch.instances.emplace_back(draw.model, draw.material->tint, draw.material->emission);
            if (const float width = OutlineWidth(draw); width > 0 && draw.IsOpaque()) {
                batch.instances.emplace_back(draw.model, draw.material->tint, draw.material->emission, width);
            }
        }
        gpu.SetBlend(BlendMode::Opaque);
        gpu.SetDepth(DepthMode::TestAndWrite);
        gpu.SetCull(CullMode::Back);
        ShaderProgram* inUse = nullptr;
        for (auto& [key, batch] : batches) {
            ShaderProgram& program = programs.try_emplace(key.first, "mesh", key.first).first->second;
            if (std::exchange(inUse, &program) != &program) {
                program.Use(gpu);
                program.Set("uViewProjection", view.viewProjection);
                program.Set("uEye", Vec4(view.position, 1));
                program.Set("uToLight", view.toLight);
                program.Set("uSky", view.sky);
                program.Set("uUp", view.rotation * Vec3(0, 1, 0));
                program.Set("uLightColor", Vec3(0.65f));
                program.Set("uAmbientBelow", Vec3(0.6f));
                program.Set("uAmbientAbove", Vec3(1.2f));
                program.Set("uShadowMap", 1);
            }
            if (const TexturePtr& texture = batch.first->material->texture) texture->Bind(gpu);
            MeshInstance::Draw(gpu, batch.first->mesh->Geometry(gpu), batch.instances);
        }
    }
};

DrawPassMeter::DrawPassMeter() : _parts(std::make_unique<Parts>()) {}

DrawPassMeter::~DrawPassMeter() = default;

void DrawPassMeter::Measure(const Camera& camera, DrawPass& pass) {
    Renderer& renderer = Global<Renderer>();
    const RenderQuality quality = renderer.Quality();

    Gpu& gpu = renderer.BindOffscreenFrame();
    _parts->painter.Prepare(gpu, camera, quality);  // the shadow pass is not the main pass
    renderer.BindOffscreenFrame();
    gpu.Clear(Color::Black());
    gpu.Finish();
    {
        const Stopwatch watch;
        _parts->painter.Paint(gpu);
        gpu.Finish();
        pass.painted.Add(watch.Milliseconds());
    }

    const SceneView view(camera, quality);
    gpu.Clear(Color::Black());
    gpu.Finish();
    {
        const Stopwatch watch;
        _parts->DrawBare(gpu, view);
        gpu.Finish();
        pass.bare.Add(watch.Milliseconds());
    }
}

}  // namespace tandix
