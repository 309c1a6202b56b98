/*
 * Paints one camera's view in two steps: `Prepare` gathers the view and updates its shadows, and
 * `Paint` draws it and lets it go, so each `Paint` needs its own `Prepare`. Neighbouring opaque
 * meshes that share mesh and material state are merged into instanced draws, while see-through
 * ones are sorted and drawn singly. Mesh shaders are variants picked by a string of defines, and
 * the view's uniforms are set when the program changes. Outlines are either swollen copies in the
 * same draw or are left to `PaintSmoothed`, which relies on depth codes in the picture's alpha and
 * on widths measured during `Paint`.
 */
#include "platform/render/ScenePainter.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/EffectRenderer.h"
#include "platform/render/MeshBuilder.h"

namespace tandix {
namespace {

// The shadow map and the contact map can share this texture unit, as a view uses one or the other.
constexpr int ShadowUnit = 1;
constexpr float LightIntensity = 0.65f;
constexpr float AmbientBelow = 0.62f;
constexpr float AmbientAbove = 1.3f;
constexpr float DepthSteps = 126;           // see mesh.frag
constexpr float ItemReach = 1.5f;           // world units from an item's centre to its farthest point
constexpr float LeastOutlineDepth = 2;      // depth steps: a surface sloping through a step draws no line in itself
constexpr float OutlineDepthWidths = 5.5f;  // as far behind as a swollen copy is pushed: see mesh.vert
// A swollen copy shows wider than its swelling, since its edge is the far rim of the swollen mesh, and multisampling
// spreads it a little more: drawn in the smoothing pass the line is made as wide.
constexpr float OutlineSpread = 1.4f;

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

bool Glows(const Material& material) {
    return Rgb(material.emission) != Vec3(0);
}

// Model, tint and emission are left out because they travel with each instance. Whatever is set
// once for a draw call must be compared here, or a merged copy would take on the state of another.
bool ShareDrawCall(const MeshDraw& a, const MeshDraw& b) {
    const auto state = [](const Material& m) {
        return std::tuple(m.texture.get(), m.lit, m.gloss, m.doubleSided, ScenePainter::IsOutlined(m));
    };
    return a.mesh == b.mesh && state(*a.material) == state(*b.material);
}

MeshInstance InstanceOf(const MeshDraw& draw, float outline = 0) {
    return MeshInstance(draw.model, draw.material->tint, draw.material->emission, outline);
}

// The smallest axis scale counts, so a stretched mesh gets no fatter line: an outline of 0.02 at
// scales 2, 1 and 3 stays 0.02. The columns of the model matrix have those scales as their
// lengths.
float OutlineWidth(const MeshDraw& draw) {
    const auto scale = [&](int axis) { return glm::length(Vec3(draw.model[axis])); };
    return draw.material->lit ? draw.material->outline * std::min({scale(0), scale(1), scale(2)}) : 0;
}

/// The average width of the outlines of a view's copies, in world units and in pixels of its target.
class OutlineScale {
public:
    // Gives the pixels that one world unit covers at distance 1; the halving is there because clip
    // space is two units high. With a projection entry of 2, a full viewport and 1000 pixels of
    // height that is 1000, so a width of 0.05 at distance 10 makes 5 pixels.
    OutlineScale(const SceneView& view, int targetHeight)
        : _view(view),
          _pixelsPerUnit(view.camera->ProjectionMatrix()[1][1] * view.camera->viewport.height * targetHeight / 2) {}

    void Add(const MeshDraw& draw, float width) {
        // Distance does not change sizes in an orthographic view. The lower bound keeps a mesh at
        // or behind the eye from dividing by zero or turning the width negative.
        const float distance = _view.camera->orthographic ? 1 : std::max(_view.DepthOf(Vec3(draw.model[3])), 0.01f);
        _width += width;
        _pixels += width * _pixelsPerUnit / distance;
        ++_count;
    }
    float Width() const { return _count ? _width / _count : 0; }
    float Pixels() const { return _count ? _pixels / _count : 0; }

private:
    // Held by reference, so this object must not outlive the view.
    const SceneView& _view;
    float _pixelsPerUnit;
    float _width = 0;
    float _pixels = 0;
    int _count = 0;
};

// The viewport is in fractions of the target with y upwards, the result in pixels with y
// downwards: the upper half of a 200 by 100 target becomes {0, 0, 200, 50}. Rounding the corners
// rather than the size lets adjoining viewports meet without gap or overlap.
PixelRect ViewportPixels(const Gpu& gpu, const Rect& viewport) {
    const Vec2 size(gpu.TargetWidth(), gpu.TargetHeight());
    const glm::ivec2 low(glm::round(viewport.Min() * size));
    const glm::ivec2 high(glm::round(viewport.Max() * size));
    return {low.x, gpu.TargetHeight() - high.y, high.x - low.x, high.y - low.y};
}

}  // namespace

ScenePainter::ScenePainter() : _wholeView(MeshBuilder().Quad({2, 2}).Data()), _effectGeometry(MeshVertex::Layout()) {}

bool ScenePainter::IsOutlined(const Material& material) {
    return material.lit && material.outline > 0;
}

void ScenePainter::Prepare(Gpu& gpu, const Camera& camera, RenderQuality quality, bool outlinesLater) {
    _view.emplace(camera, quality);
    _outlinesLater = outlinesLater;
    if (outlinesLater) CodeDepths();
    if (!_view->hasShadows) return;
    if (_view->light.shadows == ShadowMode::None) return _contactMap.Update(*_view);
    // The difference keeps shadow draws apart, so that the renderer can take them off the frame's
    // total.
    const int before = gpu.DrawCalls();
    _shadowMap.Update(gpu, *_view);
    _shadowDrawCalls += gpu.DrawCalls() - before;
}

void ScenePainter::Paint(Gpu& gpu) {
    const Camera& camera = *_view->camera;
    gpu.SetViewport(ViewportPixels(gpu, camera.viewport));
    // Forgetting the program makes the first mesh set the uniforms again, which would otherwise
    // still be those of the previous view.
    _programInUse = nullptr;
    PaintOpaque(gpu);
    if (camera.backdrop) PaintBackdrop(gpu, *camera.backdrop);
    // What is drawn over the opaque meshes leaves the alpha, which codes their depths, as it is.
    if (_outlinesLater) gpu.SetAlphaWrites(false);
    PaintHighlights(gpu);
    PaintSeeThrough(gpu);
    gpu.SetAlphaWrites(true);
    _view.reset();
}

void ScenePainter::PaintSmoothed(Gpu& gpu, const Texture& picture, bool withOutlines) {
    gpu.SetBlend(BlendMode::Opaque);
    gpu.SetDepth(DepthMode::Off);
    picture.Bind(gpu);
    ShaderProgram& program = withOutlines ? _outlineProgram : _smoothProgram;
    program.Use(gpu);
    if (withOutlines) {
        program.Set("uOutlinePixels", _outlinePixels);
        program.Set("uOutlineDepth", _outlineDepth);
    }
    CoverView(gpu);
}

// Opaque meshes code their depths in the scene's alpha (see mesh.frag), in steps that span the outlined ones.
void ScenePainter::CodeDepths() {
    float nearest = std::numeric_limits<float>::max();
    float farthest = std::numeric_limits<float>::lowest();
    // Around each outlined mesh's centre, as far as an item reaches: a large one, such as a frame, would spread the
    // steps over what it alone covers, and it codes whatever lies beyond as the first or the last step.
    for (const MeshDraw& draw : _view->meshes) {
        if (!draw.IsOpaque() || !IsOutlined(*draw.material)) continue;
        // With w at 0 the matrix turns and scales the box's diagonal without moving it; half its
        // length is the radius.
        const float radius = glm::length(Vec3(draw.model * Vec4(draw.mesh->Bounds().Size(), 0))) / 2;
        const float centre = draw.depth - radius;
        nearest = std::min(nearest, centre - std::min(radius, ItemReach));
        farthest = std::max(farthest, centre + std::min(radius, ItemReach));
    }
    // The limits are still crossed when no outlined opaque mesh was found.
    if (nearest > farthest) nearest = farthest = 0;
    // Holds the nearest depth and the steps per world unit: depths from 2 to 8 give (2, 21). The
    // lower bound keeps a range without extent from dividing by zero.
    _depthCodes = Vec2(nearest, DepthSteps / std::max(farthest - nearest, 0.01f));
}

void ScenePainter::CoverView(Gpu& gpu) {
    gpu.SetCull(CullMode::None);
    // The caller's program has replaced the mesh program, so the next material must select its own
    // again.
    _programInUse = nullptr;
    _wholeView.Geometry(gpu).Draw(gpu, 0, _wholeView.Data().indices.size());
}

void ScenePainter::PaintOpaque(Gpu& gpu) {
    gpu.SetBlend(BlendMode::Opaque);
    gpu.SetDepth(DepthMode::TestAndWrite);
    std::vector<MeshDraw> opaque;
    std::ranges::copy_if(_view->meshes, std::back_inserter(opaque), &MeshDraw::IsOpaque);
    std::vector<MeshInstance> instances;
    bool isEmissive = false;
    bool showsOnlyFront = true;
    OutlineScale scale(*_view, gpu.TargetHeight());
    // Instances pile up until the next mesh cannot share the draw call. Merging looks at
    // neighbours, so it depends on the order of the view's meshes.
    for (size_t i = 0; i < opaque.size(); ++i) {
        const MeshDraw& draw = opaque[i];
        const float width = OutlineWidth(draw);
        instances.push_back(InstanceOf(draw));
        if (width > 0 && _outlinesLater) scale.Add(draw, width);
        if (width > 0 && !_outlinesLater) instances.push_back(InstanceOf(draw, width));
        // Emission may differ within a run, so one glowing copy selects the emissive shader for
        // the whole run. The front part of the mesh, on the other hand, is enough only when every
        // copy in the run shows nothing else.
        isEmissive = isEmissive || Glows(*draw.material);
        showsOnlyFront = showsOnlyFront && _view->ShowsOnlyFront(draw, _outlinesLater ? 0 : width);
        if (i + 1 < opaque.size() && ShareDrawCall(draw, opaque[i + 1])) continue;
        UseMaterial(gpu, *draw.material, false, std::exchange(isEmissive, false));
        const size_t indexCount = std::exchange(showsOnlyFront, true) ? draw.mesh->FrontIndexCount() : SIZE_MAX;
        MeshInstance::Draw(gpu, draw.mesh->Geometry(gpu), instances, indexCount);
        instances.clear();
        gpu.KeepBusy();
    }
    if (!_outlinesLater) return;
    _outlinePixels = scale.Pixels() * OutlineSpread;
    // At 21 steps a unit, a width of 0.04 gives 0.04 * 5.5 * 21 = 4.62 steps, while 0.01 gives
    // 1.155 and is raised to 2.
    _outlineDepth = std::max(scale.Width() * OutlineDepthWidths * _depthCodes.y, LeastOutlineDepth);
}

void ScenePainter::PaintBackdrop(Gpu& gpu, const Backdrop& backdrop) {
    gpu.SetDepth(DepthMode::Test);
    _backdropProgram.Use(gpu);
    _backdropProgram.Set("uTop", _view->isUpsideDown ? backdrop.bottom : backdrop.top);
    _backdropProgram.Set("uBottom", _view->isUpsideDown ? backdrop.top : backdrop.bottom);
    _backdropProgram.Set("uPattern", backdrop.pattern);
    // Dividing by the aspect keeps the cells as high as they are wide: 8 diamonds at an aspect of
    // 2 give (2, 1).
    _backdropProgram.Set("uCells", Vec2(1, 1 / _view->camera->Aspect()) * backdrop.diamondsAcross / 4.0f);
    CoverView(gpu);
}

// The mesh marks its pixels in the stencil, a swollen copy is painted around them, and the marks are taken back.
void ScenePainter::PaintHighlights(Gpu& gpu) {
    const auto paintAll = [&](StencilMode mode, int reference) {
        for (const MeshDraw& draw : _view->meshes) {
            if (!draw.highlight || !draw.IsOpaque()) continue;
            // Growing the width with depth evens out perspective: a width of 4 becomes 0.04 units
            // at depth 10 and 0.08 at depth 20. The marking passes use the mesh unswollen, so that
            // they touch the same pixels both times.
            const float width = mode == StencilMode::Equal ? draw.highlight->width * draw.depth / 1000 : 0;
            gpu.SetStencil(mode, reference);
            UseMaterial(gpu, {.lit = false, .doubleSided = true}, false);
            MeshInstance::Draw(gpu, draw.mesh->Geometry(gpu),
                               {MeshInstance(draw.model, Color::Black(), draw.highlight->color, width)});
        }
    };
    gpu.SetDepth(DepthMode::Off);
    // Each pass goes through all meshes before the next begins, so a highlight is not painted over
    // another highlighted mesh.
    paintAll(StencilMode::Increment, 0);
    paintAll(StencilMode::Equal, 0);
    paintAll(StencilMode::Decrement, 1);
    gpu.SetStencil(StencilMode::Off);
}

void ScenePainter::PaintSeeThrough(Gpu& gpu) {
    struct Layer {
        int sortOrder;
        float depth;
        const MeshDraw* mesh;
        const EffectRenderer* effect;
    };
    std::vector<Layer> layers;
    for (const MeshDraw& draw : _view->meshes) {
        if (!draw.IsOpaque()) layers.push_back({draw.material->sortOrder, draw.depth, &draw, nullptr});
    }
    for (const EffectRenderer* effect : _view->effects) {
        layers.push_back({effect->sortOrder, _view->DepthOf(effect->GetNode().Position()), nullptr, effect});
    }
    // Lower sort orders come first and, within one, the farthest: (0, depth 5), (0, depth 9) and
    // (1, depth 20) are drawn as 9, 5, 20. Blending needs what lies behind to be there already.
    std::ranges::stable_sort(layers, {}, [](const Layer& layer) { return std::pair(layer.sortOrder, -layer.depth); });
    for (const Layer& layer : layers) {
        if (layer.mesh) PaintSeeThroughMesh(gpu, *layer.mesh);
        if (layer.effect) PaintEffect(gpu, *layer.effect);
    }
}

void ScenePainter::PaintSeeThroughMesh(Gpu& gpu, const MeshDraw& draw) {
    const Material::Blend blend = draw.material->blend;
    gpu.SetBlend(blend == Material::Blend::Additive ? BlendMode::Additive : BlendMode::Premultiplied);
    // A solid that is fading keeps hiding its own far side.
    gpu.SetDepth(blend == Material::Blend::Opaque ? DepthMode::TestAndWrite : DepthMode::Test);
    UseMaterial(gpu, *draw.material, true, Glows(*draw.material));
    MeshInstance::Draw(gpu, draw.mesh->Geometry(gpu), {InstanceOf(draw)});
}

void ScenePainter::PaintEffect(Gpu& gpu, const EffectRenderer& effect) {
    MeshData triangles;
    effect.BuildTriangles(triangles, _view->rotation);
    if (triangles.indices.empty()) return;
    gpu.SetBlend(effect.IsAdditive() ? BlendMode::Additive : BlendMode::Premultiplied);
    gpu.SetDepth(effect.hiddenByMeshes ? DepthMode::Test : DepthMode::Off);
    UseMaterial(gpu, {.texture = effect.GetTexture(), .lit = false, .doubleSided = true}, true);
    // One buffer serves all effects in turn, so each must be drawn before the next is uploaded.
    // The triangles need no model matrix, hence the identity.
    _effectGeometry.Upload(gpu, std::as_bytes(std::span(triangles.vertices)), triangles.indices);
    MeshInstance::Draw(gpu, _effectGeometry, {MeshInstance(Mat4(1))});
}

void ScenePainter::UseMaterial(Gpu& gpu, const Material& material, bool isBlended, bool isEmissive) {
    std::string defines;
    if (material.lit) defines += "#define LIT\n" + ShadowDefines();
    if (material.lit && isEmissive) defines += "#define EMISSIVE\n";  // unlit, the glow is added to the colour
    if (_outlinesLater && !isBlended)
        defines += IsOutlined(material) ? "#define DEPTH_CODED\n#define OUTLINED\n" : "#define DEPTH_CODED\n";
    if (material.texture) defines += "#define TEXTURED\n";
    if (isBlended) defines += "#define BLENDED\n";
    // The defines are the key, so a variant is made once and then reused. Entries of a `std::map`
    // stay where they are as it grows, which keeps `_programInUse` valid.
    ShaderProgram& program = _meshPrograms.try_emplace(defines, "mesh", defines).first->second;
    if (std::exchange(_programInUse, &program) != &program) SetViewUniforms(gpu, program);

    program.Set("uGloss", material.gloss);
    if (material.texture) {
        material.texture->Bind(gpu);
        program.Set("uTextureIsStraight", material.texture->IsPremultiplied() ? 0.0f : 1.0f);
    }
    // An upside-down view reverses the winding of triangles on screen, so the other side has to be
    // culled.
    const CullMode hiddenSide = _view->isUpsideDown ? CullMode::Front : CullMode::Back;
    gpu.SetCull(material.doubleSided ? CullMode::None : hiddenSide);
}

std::string ScenePainter::ShadowDefines() const {
    if (!_view->hasShadows) return {};
    // `ShadowMode::None` stands for the contact map here; a view without any shadows has already
    // returned.
    if (_view->light.shadows == ShadowMode::None) return "#define CONTACT_MAP\n";
    return _view->light.shadows == ShadowMode::Soft ? "#define SHADOW_MAP\n#define SOFT_SHADOWS\n"
                                                    : "#define SHADOW_MAP\n";
}

void ScenePainter::SetViewUniforms(Gpu& gpu, ShaderProgram& program) {
    const SceneView& view = *_view;
    program.Use(gpu);
    program.Set("uViewProjection", view.viewProjection);
    // The last component tells the cases apart: 0 marks a direction shared by the whole
    // orthographic view, 1 a position from which directions differ by pixel.
    program.Set("uEye", view.camera->orthographic ? Vec4(view.rotation * Vec3(0, 0, -1), 0) : Vec4(view.position, 1));
    program.Set("uToLight", view.toLight);
    program.Set("uSky", view.sky);
    program.Set("uUp", view.rotation * Vec3(0, 1, 0));
    program.Set("uLightColor", Rgb(view.light.color) * LightIntensity);
    program.Set("uAmbientBelow", Rgb(view.light.ambient) * AmbientBelow);
    program.Set("uAmbientAbove", Rgb(view.light.ambient) * AmbientAbove);
    if (_outlinesLater) {
        const Camera& camera = *view.camera;
        program.Set("uDepthRange", Vec3(camera.nearClip, camera.farClip, camera.orthographic ? 0 : 1));
        program.Set("uDepthCodes", _depthCodes);
    }
    if (!view.hasShadows) return;

    program.Set("uShadowMap", ShadowUnit);
    program.Set("uShadowStrength", view.light.shadowStrength);
    // This choice must agree with `Prepare` and `ShadowDefines`, or the shader would read a map
    // that was not updated for this view.
    if (view.light.shadows == ShadowMode::None) {
        _contactMap.Bind(gpu, ShadowUnit);
        program.Set("uToShadow", _contactMap.ToTexture());
    } else {
        _shadowMap.Bind(ShadowUnit);
        program.Set("uToShadow", _shadowMap.ToTexture());
    }
}

}  // namespace tandix
