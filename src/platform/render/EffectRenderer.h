#pragma once

#include <array>

#include "platform/render/Listed.h"
#include "platform/render/MeshRenderer.h"

namespace tandix {

/// Unlit, see-through triangles that are made anew for each frame and camera: lines and particles.
class EffectRenderer : public Listed<EffectRenderer> {
public:
    bool hiddenByMeshes = false;  // otherwise it shows in front of them
    int sortOrder = 1;            // as Material::sortOrder

    /// Adds triangles in world space, turned towards a camera of that rotation.
    virtual void BuildTriangles(MeshData& triangles, const Quat& cameraRotation) const = 0;
    /// Null for plain colour.
    virtual TexturePtr GetTexture() const = 0;
    virtual bool IsAdditive() const = 0;

protected:
    /// Corners go top left, top right, bottom left, bottom right; `u` is the span of the texture's width shown.
    static void AddQuad(MeshData& triangles, const std::array<Vec3, 4>& corners, const Color& color, Vec2 u = {0, 1});
};

}  // namespace tandix
