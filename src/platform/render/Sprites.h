#pragma once

#include <map>

#include "platform/render/ParticleSimulation.h"
#include "platform/render/Texture.h"

namespace tandix {

/// White, premultiplied pictures for particles, lines and soft shadows: `Global<Sprites>().Get(SpriteShape::Glow)`.
class Sprites {
public:
    const TexturePtr& Get(SpriteShape shape);
    /// One frame of a lightning bolt that runs from left to right; each variant zigzags in its own way.
    static TexturePtr MakeBolt(int variant);

private:
    std::map<SpriteShape, TexturePtr> _textures;
};

}  // namespace tandix
