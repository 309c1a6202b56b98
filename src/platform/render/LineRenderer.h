#pragma once

#include <vector>

#include "platform/render/EffectRenderer.h"

namespace tandix {

/// A ribbon through points of the world, with its texture stretched from the first to the last.
class LineRenderer : public EffectRenderer {
public:
    std::vector<Vec3> points;
    float width = 0.2f;
    Color color;
    TexturePtr texture;
    bool additive = false;

    void BuildTriangles(MeshData& triangles, const Quat& cameraRotation) const override;
    TexturePtr GetTexture() const override { return texture; }
    bool IsAdditive() const override { return additive; }
};

}  // namespace tandix
