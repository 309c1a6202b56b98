#pragma once

#include "platform/render/Listed.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace tandix {

struct Material {
    /// An opaque material ignores its texture's alpha, but turns transparent while its tint's alpha is below 1.
    enum class Blend { Opaque, Transparent, Additive };

    TexturePtr texture{};
    Color tint{};  // multiplies the texture and the vertex colours
    Color emission = Color::Black();
    Blend blend = Blend::Opaque;
    bool lit = true;
    float gloss = 0.6f;      // brightness of the highlight; 0 for floors and cloth
    float outline = 0.022f;  // width of the dark line around a lit, opaque mesh, in its own units; 0 for floors
    bool castsShadow = true;
    bool doubleSided = false;
    int sortOrder = 0;  // among transparent things, higher draws later; equals draw back to front
};

/// Shows a mesh at its node. Opaque renderers with the same mesh and texture share one draw call.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    explicit MeshRenderer(MeshPtr shown = {}, Material look = {}, MeshPtr lighter = {})
        : mesh(std::move(shown)), lightMesh(std::move(lighter)), material(std::move(look)) {}

    MeshPtr mesh;
    MeshPtr lightMesh;  // if there is one, it is shown at low quality
    Material material;
};

/// Draws a coloured line around the meshes at and below its node, even where they are hidden.
class MeshOutline : public Listed<MeshOutline> {
public:
    Color color{0, 1, 0, 1};
    float width = 0;  // thousandths of the distance to the camera
};

}  // namespace tandix
