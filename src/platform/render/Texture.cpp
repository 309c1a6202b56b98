/*
 * Keeps a picture in main memory until a GL texture takes it. `Replace` and `Update` only record
 * changes; `Bind` creates the storage when needed, uploads the whole picture if it is stale, then
 * the waiting patches. New pictures also join a shared list, which `UploadWaiting` works off ahead
 * of their first use. A mutex guards that list and the `_isAwaited` flags, since textures may be
 * made on other threads.
 */
#include "platform/render/Texture.h"

#include "platform/render/ResourceLedger.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <mutex>
#include <utility>

#include "platform/render/Gpu.h"

namespace tandix {
namespace {

void Upload(const Bitmap& pixels, int level, int x = 0, int y = 0) {
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Pixels().data());
}

/// The next mipmap level. A software renderer's own way of making it is a whole drawing pass for each level.
Bitmap Halved(const Bitmap& picture) {
    Bitmap half(std::max(picture.Width() / 2, 1), std::max(picture.Height() / 2, 1));
    for (int y = 0; y < half.Height(); ++y) {
        // The clamps matter only for a side of length 1, where the single row or column counts
        // twice. In a picture 5 wide the last column is left out, as GL too rounds level sizes
        // down.
        const int below = std::min(2 * y + 1, picture.Height() - 1);
        for (int x = 0; x < half.Width(); ++x) {
            const int right = std::min(2 * x + 1, picture.Width() - 1);
            const auto mean = [&](uint8_t Color32::* channel) {
                const int sum = picture.At(2 * x, 2 * y).*channel + picture.At(right, 2 * y).*channel +
                                picture.At(2 * x, below).*channel + picture.At(right, below).*channel;
                // Adding 2 rounds to the nearest value: a sum of 2 gives 1, and four times 255
                // gives 255 again.
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

/// Pictures that the GPU has not received yet. Textures are made on worker threads too.
struct Awaited {
    std::mutex mutex;
    std::vector<const Texture*> textures;  // oldest first
};

Awaited& AwaitedTextures() {
    static Awaited awaited;
    return awaited;
}

// Set while this thread holds the list's mutex in `UploadWaiting`. `Bind` then calls
// `StopAwaiting`, which would lock the same mutex again and hang. Being per thread, it leaves the
// other threads to wait for the lock as usual.
thread_local bool IsUploadingAwaited = false;

}  // namespace

Texture::Texture(Bitmap bitmap, TextureOptions options) : _options(options) {
    Replace(std::move(bitmap));
}

Texture::Texture(int width, int height) : _options{.premultiply = true}, _width(width), _height(height) {
    NoteInLedger();
}

Texture::~Texture() {
    // The list holds bare pointers, so the texture must leave it before it is gone. While a pass
    // runs on another thread this waits for the pass to end.
    StopAwaiting();
    ResourceLedger::Forget(this);
}

void Texture::Await() const {
    Awaited& awaited = AwaitedTextures();
    const std::scoped_lock lock(awaited.mutex);
    // A picture replaced twice before its upload is listed once and keeps its place.
    if (!std::exchange(_isAwaited, true)) awaited.textures.push_back(this);
}

void Texture::StopAwaiting() const {
    if (IsUploadingAwaited) return;  // the pass takes it off itself
    Awaited& awaited = AwaitedTextures();
    const std::scoped_lock lock(awaited.mutex);
    if (std::exchange(_isAwaited, false)) std::erase(awaited.textures, this);
}

void Texture::UploadWaiting(Gpu& gpu, double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(std::max(seconds, 0.0)));
    Awaited& awaited = AwaitedTextures();
    const std::scoped_lock lock(awaited.mutex);
    IsUploadingAwaited = true;
    size_t uploaded = 0;
    // The time is checked before each upload, so the last one may run over, and 0 seconds upload
    // nothing.
    for (; uploaded < awaited.textures.size() && Clock::now() < end; ++uploaded) {
        const Texture& texture = *awaited.textures[uploaded];
        texture._isAwaited = false;
        texture.Bind(gpu);
    }
    IsUploadingAwaited = false;
    // Handled textures are at the front, so they are removed together after the loop, which keeps
    // its indices valid.
    awaited.textures.erase(awaited.textures.begin(), awaited.textures.begin() + static_cast<ptrdiff_t>(uploaded));
}

size_t Texture::WaitingCount() {
    Awaited& awaited = AwaitedTextures();
    const std::scoped_lock lock(awaited.mutex);
    return awaited.textures.size();
}

void Texture::NoteInLedger() const {
    if (_options.unlisted) return;
    const int levels = LevelCount();
    // 1 + 1/4 + 1/16 and so on approaches 4/3: 256 by 256 pixels with mipmaps count as 349525
    // bytes.
    const double levelShare = levels > 1 ? 4.0 / 3 : 1;  // a full chain of mipmaps adds a third
    ResourceLedger::Note({.kind = ResourceKind::Texture,
                          .object = this,
                          .bytes = static_cast<size_t>(double(_width) * _height * 4 * levelShare),
                          .width = _width,
                          .height = _height,
                          .mipLevels = levels,
                          .name = _name});
}

void Texture::SetName(std::string name) {
    _name = std::move(name);
    NoteInLedger();
}

void Texture::Update(Bitmap patch, int x, int y, bool isPremultiplied) {
    // Without pixels in main memory, or once `uploadOnce` has given them up, the patch waits for
    // the next `Bind`.
    if (_bitmap.IsEmpty()) return _patches.push_back({std::move(patch), x, y, isPremultiplied});
    // The copy in main memory has straight alpha, because `UploadWhole` premultiplies all of it.
    if (isPremultiplied) patch.Unpremultiply();
    _bitmap.Blit(patch, x, y);
    _isStale = true;
}

void Texture::Replace(Bitmap bitmap) {
    // An empty bitmap stands for having no pixels in main memory, so an empty picture becomes a
    // single pixel instead.
    _bitmap = bitmap.IsEmpty() ? Bitmap(1, 1) : std::move(bitmap);
    // Storage from glTexStorage2D cannot change its size, so another size needs a new GL object.
    if (_bitmap.Width() != _width || _bitmap.Height() != _height) _object.Reset();
    _width = _bitmap.Width();
    _height = _bitmap.Height();
    _patches.clear();
    _isStale = true;
    NoteInLedger();
    Await();
}

void Texture::Bind(Gpu& gpu, int unit) const {
    const bool isNew = _object.Ensure(gpu, GpuObject::Kind::Texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _object.Id());
    if (isNew) Allocate(gpu);
    // The exchange comes first so that the mark is cleared even when the object is new.
    if ((std::exchange(_isStale, false) || isNew) && !_bitmap.IsEmpty()) {
        // Counted before `UploadWhole`, which moves the pixels out of `_bitmap`.
        if (_options.uploadOnce) gpu.CountHandedOver(_bitmap.Pixels().size_bytes());
        UploadWhole();
        StopAwaiting();
    }
    // Patches go after the whole picture, or it would overwrite them.
    for (Patch& patch : std::exchange(_patches, {})) {
        if (_options.premultiply && !patch.isPremultiplied) patch.pixels.Premultiply();
        Upload(patch.pixels, 0, patch.x, patch.y);
    }
}

unsigned Texture::GlName(Gpu& gpu) const {
    Bind(gpu);
    return _object.Id();
}

int Texture::LevelCount() const {
    // The number of halvings down to 1, plus one: 256 gives 9 levels, and 96 gives 7 (96, 48, 24,
    // 12, 6, 3, 1).
    return _options.mipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(_width, _height)))) : 1;
}

void Texture::Allocate(const Gpu& gpu) const {
    // Blending two mipmap levels doubles the cost of a pixel when the processor draws it.
    const GLint mipmapFilter = gpu.IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    const GLint wrap = _options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexStorage2D(GL_TEXTURE_2D, LevelCount(), GL_RGBA8, _width, _height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.mipmaps ? mipmapFilter : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::UploadWhole() const {
    // Without `uploadOnce` this is a copy, so premultiplying leaves `_bitmap` as it was.
    Bitmap pixels = _options.uploadOnce ? std::exchange(_bitmap, {}) : _bitmap;
    // Done before halving, so that the colour of transparent pixels does not bleed into the
    // smaller levels.
    if (_options.premultiply) pixels.Premultiply();
    Upload(pixels, 0);
    for (int level = 1; level < LevelCount(); ++level) {
        pixels = Halved(pixels);
        Upload(pixels, level);
    }
}

}  // namespace tandix
