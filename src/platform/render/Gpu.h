#pragma once

#include <memory>
#include <optional>

#include "platform/render/Bitmap.h"
#include "platform/render/GpuObject.h"

namespace tandix {

/// Alpha expects straight colours, Premultiplied and Additive premultiplied ones. All leave a correct target alpha.
enum class BlendMode { Opaque, Alpha, Premultiplied, Additive };
enum class DepthMode { Off, Test, TestAndWrite };
enum class CullMode { None, Back, Front };
/// Increment and Decrement change the stencil where it equals the reference, and write no colour.
enum class StencilMode { Off, Equal, Increment, Decrement };

/// The drawing state of one GL context. It only exists while a frame can be drawn, so everything that needs GL takes
/// it as an argument, and everything else works without a window.
class Gpu {
public:
    /// The context must be current.
    Gpu();

    /// Deletes what was given up since the last frame and restarts the draw-call count.
    void BeginFrame();
    /// Call between heavy draws. A software renderer then fills pixels on its other threads while this one goes on.
    void KeepBusy();
    /// Waits until everything asked for has been drawn.
    void Finish();
    /// Draws into a framebuffer (0 is the window's) from now on, all over it.
    void SetTarget(unsigned framebuffer, int width, int height);
    int TargetWidth() const { return _targetWidth; }
    int TargetHeight() const { return _targetHeight; }

    void SetBlend(BlendMode mode);
    void SetDepth(DepthMode mode);
    void SetCull(CullMode mode);
    void SetStencil(StencilMode mode, int reference = 0);
    /// Whether drawing changes the target's alpha. A scene keeps there what the pass that finishes it needs.
    void SetAlphaWrites(bool on);
    /// In pixels of the target, from its top left.
    void SetScissor(const std::optional<PixelRect>& area);
    void SetViewport(const PixelRect& area);
    /// Clears depth and stencil, and the colour too when one is given.
    void Clear(const std::optional<Color>& color);
    Bitmap ReadPixels();

    /// Says that main memory was freed because the GPU now has its content.
    void CountHandedOver(size_t bytes) { _handedOverBytes += bytes; }
    void CountDrawCall() { ++_drawCalls; }
    int DrawCalls() const { return _drawCalls; }
    /// True when the processor does the drawing.
    bool IsSoftware() const { return _isSoftware; }

private:
    friend class GpuObject;

    std::shared_ptr<GpuObject::Bin> _bin;
    int _targetWidth = 0;
    int _targetHeight = 0;
    int _drawCalls = 0;
    size_t _handedOverBytes = 0;  // since the last frame began
    bool _paintsColor = true;
    bool _writesAlpha = true;
    bool _isSoftware = false;
};

}  // namespace tandix
