/*
 * Puts a frame together: cameras that fill textures come first, then the cameras of the screen,
 * which share one picture at the render scale, and last the canvases and the immediate GUI at full
 * resolution. Window frames, off-screen frames and screenshots all pass through `Draw` and differ
 * in framebuffer and quality. The off-screen surface is opened when first needed and kept from
 * then on.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/immediate/ImmediateGui.h"
#include "platform/render/Camera.h"
#include "platform/render/GlSurface.h"
#include "platform/render/ScenePainter.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/DrawCanvases.h"

namespace tandix {
namespace {

constexpr unsigned WindowFramebuffer = 0;

// The sort is stable, so cameras of equal `order` stay in the sequence that `Camera::All` gives.
std::vector<Camera*> EnabledCameras(bool withTexture) {
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled() && (camera->Target() != nullptr) == withTexture) cameras.push_back(camera);
    }
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

}  // namespace

Renderer::Renderer() : _painter(std::make_unique<ScenePainter>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(Gpu& window) {
    Draw(window, WindowFramebuffer, LiveQuality(window));
}

void Renderer::DrawFrame() {
    Gpu& gpu = BindOffscreenFrame();
    Draw(gpu, _offscreenFrame.Framebuffer(), LiveQuality(gpu));
    gpu.Finish();
}

Bitmap Renderer::Screenshot() {
    Gpu& gpu = BindOffscreenFrame();
    Draw(gpu, _offscreenFrame.Framebuffer(), _quality);
    Bitmap picture = gpu.ReadPixels();
    // Blending can leave alpha below full in the frame, and the picture would then look
    // see-through where it is shown or saved.
    for (Color32& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

Gpu& Renderer::BindOffscreenFrame() {
    std::string error;
    if (!_offscreenSurface) _offscreenSurface = GlSurface::OpenOffscreen(error);
    if (!_offscreenSurface) throw FatalError("OpenGL ES 3.0 is not available: " + error);
    Gpu& gpu = _offscreenSurface->Activate();
    _offscreenFrame.Resize(Screen::Width(), Screen::Height());
    _offscreenFrame.Bind(gpu);
    return gpu;
}

RenderQuality Renderer::LiveQuality(const Gpu& gpu) const {
    return gpu.IsSoftware() ? RenderQuality::Low : _quality;
}

void Renderer::Draw(Gpu& gpu, unsigned framebuffer, RenderQuality quality) {
    const bool isSceneHidden = PaintCanvases();
    gpu.BeginFrame();
    Texture::UploadWaiting(gpu, Assets::UploadBudgetMilliseconds() / 1000.0);
    gpu.SetStencil(StencilMode::Off);
    // Textures are filled before the screen's cameras draw, so a mesh that shows one has this
    // frame's picture. `Prepare` may change the target, hence `Bind` comes after it.
    for (Camera* camera : EnabledCameras(true)) {
        camera->_hasBeenDrawn = true;
        _painter->Prepare(gpu, *camera, RenderQuality::High);
        camera->Target()->Bind(gpu);
        gpu.Clear(Color::Clear());
        _painter->Paint(gpu);
        camera->Target()->Resolve(gpu);
    }
    // A scene under a screen that covers it all is not drawn; but a camera that has never drawn is, once, so that
    // its programs, meshes and textures reach the GL while a curtain still hides it, not in the frame it shows.
    std::vector<Camera*> cameras = EnabledCameras(false);
    if (isSceneHidden && std::ranges::all_of(cameras, &Camera::HasBeenDrawn)) cameras.clear();
    for (Camera* camera : cameras) camera->_hasBeenDrawn = true;
    DrawToScreen(gpu, cameras, framebuffer, quality);

    gpu.SetDepth(DepthMode::Off);
    gpu.SetCull(CullMode::None);
    DrawCanvases(gpu);
    if (ImmediateGui* gui = FindGlobal<ImmediateGui>()) gui->Render(gpu);
    // Taking the shadow count, summed over this frame's cameras, also sets it back to zero for the
    // next frame.
    _drawCalls = gpu.DrawCalls() - _painter->TakeShadowDrawCalls();
}

void Renderer::DrawToScreen(Gpu& gpu, const std::vector<Camera*>& cameras, unsigned framebuffer,
                            RenderQuality quality) {
    const bool isMultisampled = quality == RenderQuality::High;
    // The conversion to whole pixels cuts off fractions: a side of 1081 at a scale of 0.5 becomes
    // 540.
    const glm::ivec2 size(Screen::Size() * Screen::RenderScale());
    _scene.Resize(size.x, size.y, isMultisampled ? RenderTarget::SmoothSamples : 1);
    // A smoothed picture of one camera gets its outlines in the smoothing pass, not from a second copy of each mesh.
    const bool outlinesLater = !isMultisampled && cameras.size() == 1;
    for (Camera* camera : cameras) {
        _painter->Prepare(gpu, *camera, quality, outlinesLater);
        _scene.Bind(gpu);
        // The first camera clears to black; later ones pass no colour, so that they draw over the
        // picture so far.
        gpu.Clear(camera == cameras.front() ? std::optional(Color::Black()) : std::nullopt);
        _painter->Paint(gpu);
    }
    if (!cameras.empty()) _scene.Resolve(gpu);

    gpu.SetTarget(framebuffer, Screen::Width(), Screen::Height());
    gpu.Clear(Color::Black());
    // Without cameras the target has still been cleared, so the widgets are drawn on black.
    if (cameras.empty()) return;
    if (isMultisampled) {
        _scene.CopyTo(gpu, framebuffer, Screen::Width(), Screen::Height());
    } else {
        _painter->PaintSmoothed(gpu, *_scene.GetTexture(), outlinesLater);
    }
}

}  // namespace tandix
