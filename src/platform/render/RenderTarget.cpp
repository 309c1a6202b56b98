/*
 * Keeps an off-screen picture as a texture behind a framebuffer, with a second, multisampled
 * framebuffer when more than one sample a pixel is asked for. `Resize` records the new size and
 * resets the GL objects, and the next `Bind` makes them anew. Multisampled drawing goes into
 * renderbuffers and reaches the texture through `Resolve`, which must therefore run before the
 * texture is read or `CopyTo` is called.
 */
#include "platform/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/Gpu.h"

namespace tandix {

RenderTarget::RenderTarget() : _texture(std::make_shared<Texture>(1, 1)) {
    _texture->SetName("Render target");
}

void RenderTarget::Resize(int width, int height, int samples) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == Width() && height == Height() && samples == _samples) return;
    _texture->_width = width;
    _texture->_height = height;
    _samples = samples;
    // The framebuffer is reset with the rest because `Bind` takes its absence as the sign to
    // allocate.
    for (GpuObject* object :
         {&_texture->_object, &_framebuffer, &_depth, &_multisampleFramebuffer, &_multisampleColor}) {
        object->Reset();
    }
}

void RenderTarget::Bind(Gpu& gpu) {
    if (_framebuffer.Ensure(gpu, GpuObject::Kind::Framebuffer)) Allocate(gpu);
    gpu.SetTarget((_samples > 1 ? _multisampleFramebuffer : _framebuffer).Id(), Width(), Height());
}

void RenderTarget::Allocate(Gpu& gpu) {
    const auto attach = [&](GpuObject& buffer, GLenum format, GLenum attachment) {
        buffer.Ensure(gpu, GpuObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        // To GL zero samples means plain storage, so one call serves both cases.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples > 1 ? _samples : 0, format, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    _texture->Bind(gpu);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->_object.Id(), 0);
    if (_samples > 1) {
        _multisampleFramebuffer.Ensure(gpu, GpuObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampleFramebuffer.Id());
        attach(_multisampleColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Depth joins the framebuffer bound last. With multisampling that is the multisampled one,
    // where its sample count must match the colour's.
    attach(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void RenderTarget::Resolve(Gpu& gpu) {
    gpu.SetTarget(_framebuffer.Id(), Width(), Height());
    if (_samples <= 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampleFramebuffer.Id());
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
}

void RenderTarget::CopyTo(Gpu& gpu, unsigned framebuffer, int width, int height) {
    const bool sameSize = width == Width() && height == Height();
    gpu.SetTarget(framebuffer, width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
    // At equal sizes nearest copies pixel for pixel; linear filtering is for stretching.
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
}

}  // namespace tandix
