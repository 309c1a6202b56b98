#pragma once

#include <memory>

#include "platform/render/Bitmap.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderTarget.h"
#include "platform/runtime/Global.h"

namespace tandix {

class Camera;
class GlSurface;
class ScenePainter;

/// Draws frames: the cameras that fill textures, those that fill the screen, and then the widgets.
/// Reached as `Global<Renderer>()`; it touches no GL until a frame is asked for.
class Renderer {
public:
    Renderer();
    ~Renderer();

    RenderQuality Quality() const { return _quality; }
    /// When the processor does the drawing, frames are of low quality whatever is set here; screenshots are not.
    void SetQuality(RenderQuality quality) { _quality = quality; }

    /// Draws into the window that the Gpu belongs to.
    void DrawFrame(Gpu& window);
    /// Draws the same frame off screen and waits for it. Throws `FatalError` when there is no GL.
    void DrawFrame();
    Bitmap Screenshot();
    /// Makes the off-screen frame current, at the screen's size, for drawing into it directly.
    Gpu& BindOffscreenFrame();

    /// Of the last frame, widgets included and the shadow map left out.
    int DrawCalls() const { return _drawCalls; }

private:
    RenderQuality LiveQuality(const Gpu& gpu) const;
    void Draw(Gpu& gpu, unsigned framebuffer, RenderQuality quality);
    void DrawToScreen(Gpu& gpu, const std::vector<Camera*>& cameras, unsigned framebuffer, RenderQuality quality);

    RenderQuality _quality = RenderQuality::High;
    int _drawCalls = 0;
    std::unique_ptr<GlSurface> _offscreenSurface;
    std::unique_ptr<ScenePainter> _painter;
    RenderTarget _offscreenFrame;
    RenderTarget _scene;  // the cameras' picture, at the render scale; widgets are drawn at full resolution
};

}  // namespace tandix
