#pragma once

#include <string>

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/GpuObject.h"

namespace tandix {

struct TextureOptions {
    bool mipmaps = false;
    bool repeat = false;
    /// Multiplies colour by alpha on the way to the GPU, so that filtered edges get no dark fringe.
    bool premultiply = false;
    /// Frees the copy in main memory once the GPU has it. Such a texture is of no use to a later engine.
    bool uploadOnce = false;
    /// Left out of the resource ledger: the diagnostic overlays' own pictures.
    bool unlisted = false;
};

/// A picture for drawing; (0, 0) is its top left. It is uploaded when first bound, so it needs no GL context before.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureOptions options = {});
    /// A texture without pixels in main memory, for a RenderTarget or `Update` to fill. Premultiplied.
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsPremultiplied() const { return _options.premultiply; }
    const Bitmap& GetBitmap() const { return _bitmap; }
    /// What the resource viewer calls it; "Texture2D" until it is given one.
    const std::string& Name() const { return _name; }
    void SetName(std::string name);

    /// Replaces the pixels under the patch, which must lie within the picture. A texture without pixels in main memory
    /// also takes a patch that is premultiplied already.
    void Update(Bitmap patch, int x, int y, bool isPremultiplied = false);
    /// Replaces the whole picture, which may be of another size.
    void Replace(Bitmap bitmap);
    void Bind(Gpu& gpu, int unit = 0) const;

    /// Hands pictures that have not reached the GPU yet over to it, oldest first, until `seconds` are spent; the
    /// others go when they are first bound. Main thread.
    static void UploadWaiting(Gpu& gpu, double seconds);
    /// How many pictures wait for that. Any thread.
    static size_t WaitingCount();
    /// Uploads it when needed; the name of its GL texture, for drawing layers that bind by name.
    unsigned GlName(Gpu& gpu) const;

private:
    friend class RenderTarget;

    struct Patch {
        Bitmap pixels;
        int x = 0;
        int y = 0;
        bool isPremultiplied = false;
    };

    void Allocate(const Gpu& gpu) const;
    void UploadWhole() const;
    int LevelCount() const;
    void NoteInLedger() const;
    void Await() const;
    void StopAwaiting() const;

    mutable Bitmap _bitmap;
    TextureOptions _options;
    std::string _name = "Texture2D";
    int _width = 0;
    int _height = 0;
    mutable GpuObject _object;
    mutable bool _isStale = false;
    mutable bool _isAwaited = false;      // in the list of pictures waiting for the GPU
    mutable std::vector<Patch> _patches;  // not uploaded yet
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace tandix
