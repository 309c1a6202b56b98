#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/Gpu.h"

namespace tandix {

Texture::Texture(Bitmap bitmap, TextureOptions options) : _options(options) {
    Replace(std::move(bitmap));
}

Texture::Texture(int width, int height) : _options{.premultiply = true}, _width(width), _height(height) {}

void Texture::Update(const Bitmap& patch, int x, int y) {
    _bitmap.Blit(patch, x, y);
    const bool wasFresh = _staleTop >= _staleBottom;
    const int top = std::max(y, 0);
    const int bottom = std::min(y + patch.Height(), _height);
    _staleTop = wasFresh ? top : std::min(_staleTop, top);
    _staleBottom = wasFresh ? bottom : std::max(_staleBottom, bottom);
}

void Texture::Replace(Bitmap bitmap) {
    _bitmap = bitmap.IsEmpty() ? Bitmap(1, 1) : std::move(bitmap);
    if (_bitmap.Width() != _width || _bitmap.Height() != _height) _object.Reset();
    _width = _bitmap.Width();
    _height = _bitmap.Height();
    _staleTop = 0;
    _staleBottom = _height;
}

void Texture::Bind(Gpu& gpu, int unit) const {
    const bool isNew = _object.Ensure(gpu, GpuObject::Kind::Texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _object.Id());
    if (isNew) Allocate(gpu);
    if (_staleTop < _staleBottom) UploadStaleRows();
}

void Texture::Allocate(const Gpu& gpu) const {
    // Blending two mipmap levels doubles the cost of a pixel when the processor draws it.
    const GLint mipmapFilter = gpu.IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    const GLint wrap = _options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.mipmaps ? mipmapFilter : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    _staleTop = 0;
    _staleBottom = _bitmap.Height();
}

void Texture::UploadStaleRows() const {
    Bitmap rows = _bitmap.Cropped({0, _staleTop, _width, _staleBottom - _staleTop});
    if (_options.premultiply) rows.Premultiply();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _staleTop, _width, rows.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.Pixels().data());
    if (_options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    _staleTop = _staleBottom = 0;
}

}  // namespace tandix
