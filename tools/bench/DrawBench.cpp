/*
 * Times one view drawn in two ways. Measure lets the painter prepare and draw the camera's meshes,
 * then DrawBare draws them again into the same target, from batches keyed by shader defines and
 * mesh. Before each stopwatch starts, earlier work is waited for, and it is read only once the
 * loop's own drawing has finished. The painter, programs and scene target live in Parts and are
 * reused from call to call.
 */
#include "bench/DrawBench.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/Gpu.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScenePainter.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"

namespace tandix {
namespace {

// The painter's own choice of program for a material, so that both loops pay for the same fragments.
std::string DefinesOf(const SceneView& view, const Material& material, bool isBlended, bool outlinesLater) {
    // The text is the key of programs and batches as well as shader source, so the same features
    // must give the same text, in this order. A lit, textured, opaque mesh without shadows,
    // emission or later outlines gives LIT, then TEXTURED.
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
    if (outlinesLater && !isBlended) defines += "#define DEPTH_CODED\n";
    if (outlinesLater && ScenePainter::IsOutlined(material) && !isBlended) defines += "#define OUTLINED\n";
    return defines;
}

// The swollen copy behind a lit mesh that draws its outline, as the painter sizes it.
float OutlineWidth(const MeshDraw& draw) {
    // The length of a model matrix column is the scale along that axis. Taking the smallest keeps
    // a stretched mesh's line thin: an outline of 0.1 at scales 2, 1 and 3 gives 0.1, not 0.3.
    const auto scale = [&](int axis) { return glm::length(Vec3(draw.model[axis])); };
    return draw.material->lit ? draw.material->outline * std::min({scale(0), scale(1), scale(2)}) : 0;
}

}  // namespace

struct DrawPassMeter::Parts {
    ScenePainter painter;
    std::map<std::string, ShaderProgram> programs;
    RenderTarget scene;  // where a view is drawn whose outlines the smoothing pass draws

    void DrawBare(Gpu& gpu, const SceneView& view, bool outlinesLater) {
        struct Batch {
            const MeshDraw* first;
            std::vector<MeshInstance> instances;
        };
        std::map<std::pair<std::string, const Mesh*>, Batch> batches;
        for (const MeshDraw& draw : view.meshes) {
            const std::string defines = DefinesOf(view, *draw.material, !draw.IsOpaque(), outlinesLater);
            // An existing batch is left as it is, so first stays the earliest draw with this key.
            // It points into view.meshes.
            Batch& batch = batches.try_emplace({defines, draw.mesh}, Batch{&draw, {}}).first->second;
            batch.instances.emplace_back(draw.model, draw.material->tint, draw.material->emission);
            // The outline is a second, wider instance in the same batch, so it adds no batch of
            // its own. Blended meshes get none.
            const float width = draw.IsOpaque() && !outlinesLater ? OutlineWidth(draw) : 0;
            if (width > 0)
                batch.instances.emplace_back(draw.model, draw.material->tint, draw.material->emission, width);
        }
        gpu.SetBlend(BlendMode::Opaque);
        gpu.SetDepth(DepthMode::TestAndWrite);
        gpu.SetCull(CullMode::Back);
        ShaderProgram* inUse = nullptr;
        for (auto& [key, batch] : batches) {
            // Built only for defines not met before. Map entries stay in place, so inUse remains
            // valid when later programs are inserted.
            ShaderProgram& program = programs.try_emplace(key.first, "mesh", key.first).first->second;
            // The batches are sorted by defines first, so those of one program are neighbours and
            // its uniforms are set once: programs A, A, B mean two switches.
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

// Defined here because unique_ptr needs the complete Parts to delete it.
DrawPassMeter::~DrawPassMeter() = default;

void DrawPassMeter::Measure(const Camera& camera, DrawPass& pass) {
    Renderer& renderer = Global<Renderer>();
    const RenderQuality quality = renderer.Quality();
    // As in a frame: a picture that is smoothed rather than multisampled gets its outlines in the smoothing pass,
    // which both loops then pay for.
    const bool outlinesLater = quality != RenderQuality::High;
    RenderTarget& scene = _parts->scene;
    const auto bindTarget = [&]() -> Gpu& {
        Gpu& gpu = renderer.BindOffscreenFrame();
        if (!outlinesLater) return gpu;
        // The off-screen frame is bound first because the scene target takes its size.
        scene.Resize(gpu.TargetWidth(), gpu.TargetHeight());
        scene.Bind(gpu);
        return gpu;
    };
    const auto outline = [&](Gpu& gpu) {
        if (!outlinesLater) return;
        // Leaves the scene target before its texture is read, since reading a texture while
        // drawing into it is undefined.
        renderer.BindOffscreenFrame();
        _parts->painter.PaintSmoothed(gpu, *scene.GetTexture(), true);
    };

    Gpu& gpu = renderer.BindOffscreenFrame();
    _parts->painter.Prepare(gpu, camera, quality, outlinesLater);  // the shadow pass is not the main pass
    bindTarget();
    gpu.Clear(Color::Black());
    // Waits for the preparation and the clear, so that they do not count in the painter's time.
    gpu.Finish();
    {
        const Stopwatch watch;
        _parts->painter.Paint(gpu);
        outline(gpu);
        gpu.Finish();
        pass.painted.Add(watch.Milliseconds());
    }

    // Built before the stopwatch starts, as the painter's preparation was, so neither time
    // includes it.
    const SceneView view(camera, quality);
    bindTarget();
    gpu.Clear(Color::Black());
    gpu.Finish();
    {
        const Stopwatch watch;
        _parts->DrawBare(gpu, view, outlinesLater);
        outline(gpu);
        gpu.Finish();
        pass.bare.Add(watch.Milliseconds());
    }
}

}  // namespace tandix
