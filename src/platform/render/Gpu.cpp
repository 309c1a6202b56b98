/*
 * Turns drawing modes into GL state and remembers what one call needs from another: the target's
 * size, two colour mask flags and the counters of the frame. BeginFrame deletes given-up objects,
 * so the context must be current by then. SetTarget comes before any scissor or viewport, as both
 * use its height to flip y. Software renderers also get their own memory settings and regular
 * flushes.
 */
#include "platform/render/Gpu.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace tandix {
namespace {

void Enable(GLenum feature, bool on) {
    if (on) {
        glEnable(feature);
    } else {
        glDisable(feature);
    }
}

bool NamesSoftwareRenderer(const GLubyte* name) {
    constexpr std::array<std::string_view, 4> Marks = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
    const std::string_view renderer = name ? reinterpret_cast<const char*>(name) : "";
    return std::ranges::any_of(Marks, [&](auto mark) { return renderer.find(mark) != std::string_view::npos; });
}

/// A software renderer frees megabytes of sorted triangles after every frame. Handing those back to the system and
/// faulting them in again would take several times as long as the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // Up to 64 MiB of free memory may stay at the top of the heap. Blocks under 4 MiB come from
    // the heap instead of mmap, whose blocks go back to the system on every free.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

/// The pictures that were handed over leave holes in the heap.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Gpu::Gpu() : _bin(std::make_shared<GpuObject::Bin>()), _isSoftware(NamesSoftwareRenderer(glGetString(GL_RENDERER))) {
    glFrontFace(GL_CW);  // the world is left-handed
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    if (_isSoftware) KeepFreedMemory();
}

void Gpu::BeginFrame() {
    constexpr size_t BytesWorthReturning = 6 << 20;
    GpuObject::Empty(*_bin);
    // The exchange restarts the count each frame, so small amounts do not add up: 4 MiB in each of
    // two frames trims nothing.
    if (std::exchange(_handedOverBytes, 0) >= BytesWorthReturning) ReturnFreedMemory();
    _drawCalls = 0;
}

void Gpu::KeepBusy() {
    constexpr int DrawCallsPerFlush = 16;
    // Flushes only when the count is a multiple of 16 at the moment of the call; calls at 15 and
    // 17 both pass without one.
    if (_isSoftware && _drawCalls % DrawCallsPerFlush == 0) glFlush();
}

void Gpu::Finish() {
    glFinish();
}

void Gpu::SetTarget(unsigned framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    _targetWidth = width;
    _targetHeight = height;
    SetViewport({0, 0, width, height});
    SetScissor(std::nullopt);
}

void Gpu::SetBlend(BlendMode mode) {
    Enable(GL_BLEND, mode != BlendMode::Opaque);
    switch (mode) {
        case BlendMode::Opaque: break;
        case BlendMode::Alpha:
            // Alpha has its own source factor: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
            // With GL_SRC_ALPHA there too it would stay at 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // Light is added to the colour while the target's alpha stays as it was.
        case BlendMode::Additive: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE); break;
    }
}

void Gpu::SetDepth(DepthMode mode) {
    Enable(GL_DEPTH_TEST, mode != DepthMode::Off);
    glDepthMask(mode == DepthMode::TestAndWrite);
}

void Gpu::SetCull(CullMode mode) {
    Enable(GL_CULL_FACE, mode != CullMode::None);
    glCullFace(mode == CullMode::Front ? GL_FRONT : GL_BACK);
}

void Gpu::SetStencil(StencilMode mode, int reference) {
    Enable(GL_STENCIL_TEST, mode != StencilMode::Off);
    const bool paints = mode == StencilMode::Off || mode == StencilMode::Equal;
    _paintsColor = paints;
    // Colour writes depend on this mode and on SetAlphaWrites. Each setter stores its own flag and
    // combines both, so they can be called in either order.
    glColorMask(paints, paints, paints, paints && _writesAlpha);
    glStencilFunc(GL_EQUAL, reference, 0xff);
    const GLenum change = mode == StencilMode::Increment ? GL_INCR : GL_DECR;
    // The stencil changes only where the stencil and depth tests both pass. Incrementing at
    // reference 1 turns 1 into 2, and Equal with 2 then draws inside that shape only.
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
}

void Gpu::SetAlphaWrites(bool on) {
    _writesAlpha = on;
    glColorMask(_paintsColor, _paintsColor, _paintsColor, _paintsColor && _writesAlpha);
}

void Gpu::SetScissor(const std::optional<PixelRect>& area) {
    Enable(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    // GL counts y from the bottom: in a target 100 high, an area at y 10 with height 20 starts at
    // 100 - 10 - 20 = 70. Negative sizes become 0, as GL rejects them and would keep the old
    // scissor.
    glScissor(area->x, _targetHeight - area->y - area->height, std::max(area->width, 0), std::max(area->height, 0));
}

void Gpu::SetViewport(const PixelRect& area) {
    glViewport(area.x, _targetHeight - area.y - area.height, area.width, area.height);
}

void Gpu::Clear(const std::optional<Color>& color) {
    // glClear obeys the write masks, so they are opened first. The colour mask is put back
    // afterwards; depth writes stay on until the next SetDepth.
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    if (color) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    if (color) glColorMask(_paintsColor, _paintsColor, _paintsColor, _paintsColor && _writesAlpha);
}

Bitmap Gpu::ReadPixels() {
    Bitmap bitmap(_targetWidth, _targetHeight);
    glReadPixels(0, 0, _targetWidth, _targetHeight, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    bitmap.FlipVertically();
    return bitmap;
}

}  // namespace tandix
