#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/GlSurface.h"
#include "platform/render/ScenePainter.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/DrawCanvases.h"

namespace tandix {
namespace {

constexpr unsigned WindowFramebuffer = 0;

std::vector<Camera*> EnabledCameras(bool withTexture) {
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled() && (camera->Target() != nullptr) == withTexture) cameras.push_back(camera);
    }
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

void ClearTo(Gpu& gpu, const Color& color) {
    gpu.SetStencil(StencilMode::Off);
    gpu.Clear(color);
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
    gpu.BeginFrame();
    for (Camera* camera : EnabledCameras(true)) {
        _painter->Prepare(gpu, *camera, RenderQuality::High);
        camera->Target()->Bind(gpu);
        ClearTo(gpu, Color::Clear());
        _painter->Paint(gpu);
        camera->Target()->Resolve(gpu);
    }
    DrawToScreen(gpu, EnabledCameras(false), framebuffer, quality);

    gpu.SetDepth(DepthMode::Off);
    gpu.SetCull(CullMode::None);
    DrawCanvases(gpu);
    _drawCalls = gpu.DrawCalls() - _painter->TakeShadowDrawCalls();
}

void Renderer::DrawToScreen(Gpu& gpu, const std::vector<Camera*>& cameras, unsigned framebuffer,
                            RenderQuality quality) {
    const int samples = quality == RenderQuality::High ? RenderTarget::SmoothSamples : 1;
    const float scale = Screen::RenderScale();
    const bool isDirect = cameras.empty() || (samples == 1 && scale == 1);
    const auto bindTarget = [&] {
        if (isDirect) return gpu.SetTarget(framebuffer, Screen::Width(), Screen::Height());
        _scene.Resize(TruncateToInt(Screen::Width() * scale), TruncateToInt(Screen::Height() * scale), samples);
        _scene.Bind(gpu);
    };

    bindTarget();
    ClearTo(gpu, Color::Black());
    for (Camera* camera : cameras) {
        _painter->Prepare(gpu, *camera, quality);
        bindTarget();
        if (camera != cameras.front()) gpu.Clear(std::nullopt);
        _painter->Paint(gpu);
    }
    if (isDirect) return bindTarget();

    _scene.Resolve(gpu);
    _scene.CopyTo(gpu, framebuffer, Screen::Width(), Screen::Height());
    gpu.Clear(std::nullopt);
}

}  // namespace tandix
