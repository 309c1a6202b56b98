#pragma once

#include <memory>
#include <optional>

#include "platform/render/Bitmap.h"
#include "platform/render/GpuObject.h"

namespace tandix {

struct TextureOptions {
    bool mipmaps = false;
    bool repeat = false;
    /// Multiplies colour by alpha on the way to the GPU, so that filtered edges get no dark fringe.
    bool premultiply = false;
};

/// A picture for drawing; (0, 0) is its top left. It is uploaded when first bound, so it needs no GL context before.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureOptions options = {});
    /// A texture without pixels in main memory, for a RenderTarget to draw into. Premultiplied.
    Texture(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsPremultiplied() const { return _options.premultiply; }
    const Bitmap& GetBitmap() const { return _bitmap; }

    /// Replaces the pixels under the patch; only the changed rows are uploaded again.
    void Update(const Bitmap& patch, int x, int y);
    /// Replaces the whole picture, which may be of another size.
    void Replace(Bitmap bitmap);
    void Bind(Gpu& gpu, int unit = 0) const;

private:
    friend class RenderTarget;

    void Allocate(const Gpu& gpu) const;
    void UploadStaleRows() const;

    Bitmap _bitmap;
    TextureOptions _options;
    int _width = 0;
    int _height = 0;
    mutable GpuObject _object;
    mutable int _staleTop = 0;
    mutable int _staleBottom = 0;  // exclusive
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace tandix
