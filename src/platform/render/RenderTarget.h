#pragma once

#include "platform/render/GpuObject.h"
#include "platform/render/Texture.h"

namespace tandix {

/// An off-screen picture with depth and stencil to draw into.
class RenderTarget {
public:
    static constexpr int SmoothSamples = 4;  // the most that every GL ES 3.0 device has

    RenderTarget();

    /// Changing the size or the samples a pixel (above 1: multisampling) loses the contents.
    void Resize(int width, int height, int samples = 1);
    int Width() const { return _texture->Width(); }
    int Height() const { return _texture->Height(); }

    /// Draws into this target from now on.
    void Bind(Gpu& gpu);
    /// Brings the texture up to date with multisampled drawing; leaves the texture's framebuffer as the target.
    void Resolve(Gpu& gpu);
    /// Stretches the resolved picture over another framebuffer, which becomes the target.
    void CopyTo(Gpu& gpu, unsigned framebuffer, int width, int height);
    /// The same object for the whole life of the target, whatever its size.
    const TexturePtr& GetTexture() const { return _texture; }
    unsigned Framebuffer() const { return _framebuffer.Id(); }

private:
    void Allocate(Gpu& gpu);

    TexturePtr _texture;
    int _samples = 1;
    GpuObject _framebuffer;
    GpuObject _depth;
    GpuObject _multisampleFramebuffer;
    GpuObject _multisampleColor;
};

}  // namespace tandix
