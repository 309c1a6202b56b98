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

    /// Gathers the view and brings its shadows up to date, which may change the Gpu's target.
    void Prepare(Gpu& gpu, const Camera& camera, RenderQuality quality);
    /// Draws the prepared view into the Gpu's target.
    void Paint(Gpu& gpu);
    /// Stretches a finished picture over the target, softening the steps in its edges.
    void PaintSmoothed(Gpu& gpu, const Texture& picture);
    int TakeShadowDrawCalls() { return std::exchange(_shadowDrawCalls, 0); }

private:
    void PaintOpaque(Gpu& gpu);
    void PaintBackdrop(Gpu& gpu, const Backdrop& backdrop);
    void PaintHighlights(Gpu& gpu);
    void PaintSeeThrough(Gpu& gpu);
    void PaintSeeThroughMesh(Gpu& gpu, const MeshDraw& draw);
    void PaintEffect(Gpu& gpu, const EffectRenderer& effect);

    void CoverView(Gpu& gpu);
    /// `isEmissive` when any copy drawn with the material glows.
    void UseMaterial(Gpu& gpu, const Material& material, bool isBlended, bool isEmissive = false);
    void SetViewUniforms(Gpu& gpu, ShaderProgram& program);
    std::string ShadowDefines() const;

    std::optional<SceneView> _view;
    ShadowMap _shadowMap;
    ContactMap _contactMap;
    int _shadowDrawCalls = 0;

    std::map<std::string, ShaderProgram> _meshPrograms;  // by their defines
    ShaderProgram* _programInUse = nullptr;
    ShaderProgram _backdropProgram{"backdrop"};
    ShaderProgram _smoothProgram{"smooth"};
    Mesh _wholeView;
    GeometryBuffer _effectGeometry;
};

}  // namespace tandix
