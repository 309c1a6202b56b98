#pragma once

#include <map>
#include <optional>
#include <utility>

#include "platform/render/ContactMap.h"
#include "platform/render/Gpu.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShadowMap.h"

namespace tandix {

struct Backdrop;

/// Draws what a camera sees: opaque meshes, the backdrop, highlights, then all that is see-through.
class ScenePainter {
public:
    ScenePainter();

    /// Gathers the view and brings its shadows up to date, which may change the Gpu's target. With `outlinesLater`,
    /// outlined meshes get no swollen copies: they code their depth in the target's alpha instead, below 1, and
    /// `PaintSmoothed` draws their outlines from that.
    void Prepare(Gpu& gpu, const Camera& camera, RenderQuality quality, bool outlinesLater = false);
    /// Draws the prepared view into the Gpu's target.
    void Paint(Gpu& gpu);
    /// Stretches a finished picture over the target, softening the steps in its edges; or, `withOutlines`, drawing
    /// the outlines of the last view prepared with `outlinesLater`, which the picture holds.
    void PaintSmoothed(Gpu& gpu, const Texture& picture, bool withOutlines = false);
    /// Whether a mesh of this material gets the dark line around it.
    static bool IsOutlined(const Material& material);
    int TakeShadowDrawCalls() { return std::exchange(_shadowDrawCalls, 0); }

private:
    void PaintOpaque(Gpu& gpu);
    void PaintBackdrop(Gpu& gpu, const Backdrop& backdrop);
    void PaintHighlights(Gpu& gpu);
    void PaintSeeThrough(Gpu& gpu);
    void PaintSeeThroughMesh(Gpu& gpu, const MeshDraw& draw);
    void PaintEffect(Gpu& gpu, const EffectRenderer& effect);

    void CodeDepths();
    void CoverView(Gpu& gpu);
    /// `isEmissive` when any copy drawn with the material glows.
    void UseMaterial(Gpu& gpu, const Material& material, bool isBlended, bool isEmissive = false);
    void SetViewUniforms(Gpu& gpu, ShaderProgram& program);
    std::string ShadowDefines() const;

    std::optional<SceneView> _view;
    bool _outlinesLater = false;
    // Of the last view painted with outlines to come (see smooth.frag): their width, how far behind an edge something
    // shows its line, in codes, and how depths are coded.
    float _outlinePixels = 0;
    float _outlineDepth = 0;
    Vec2 _depthCodes{0};
    ShadowMap _shadowMap;
    ContactMap _contactMap;
    int _shadowDrawCalls = 0;

    std::map<std::string, ShaderProgram> _meshPrograms;  // by their defines
    ShaderProgram* _programInUse = nullptr;
    ShaderProgram _backdropProgram{"backdrop"};
    ShaderProgram _smoothProgram{"smooth"};
    ShaderProgram _outlineProgram{"smooth", "#define OUTLINES\n"};
    Mesh _wholeView;
    GeometryBuffer _effectGeometry;
};

}  // namespace tandix
