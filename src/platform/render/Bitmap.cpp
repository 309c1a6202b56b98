/*
 * Brings pictures from files and memory into one tightly packed array of straight-alpha RGBA
 * pixels, and resizes, combines and saves them there. Load, Decode and FromSvg end in TakeSurface,
 * which copies what SDL_image decoded. Blit, Blend and Cropped share the clipping in ForOverlap.
 * Resized and Blend mix pixels through Weighted and Unweighted, because averaging straight colours
 * would let nearly transparent pixels count in full.
 */
#include "platform/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/storage/Files.h"

namespace tandix {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Clamping comes first because casting a float beyond the byte's range is undefined. Adding a half
// then rounds: 254.6 becomes 255, and 300 is held at 255.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

std::optional<Bitmap> TakeSurface(SDL_Surface* decoded) {
    // Takes ownership of the decoded surface, so it is freed on each way out.
    const Surface source(decoded, SDL_FreeSurface);
    if (!source) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface's pitch may include padding after each row, so rows are copied one by one
        // instead of as a block.
        const char* row = static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Color32));
    }
    return bitmap;
}

// The stream reads straight from the caller's bytes without copying them, so they must outlive it.
SDL_RWops* OpenMemory(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Colour times alpha, and alpha, in 0 to 255.
Vec4 Weighted(Color32 pixel) {
    return {Vec3(pixel.r, pixel.g, pixel.b) * (pixel.a / 255.0f), pixel.a};
}

// Undoes Weighted: red 200 at alpha 128 is weighted to about 100.4, and times 255 / 128 it is 200
// again. Zero alpha has no colour to recover and would divide by zero.
Color32 Unweighted(const Vec4& value) {
    if (value.a <= 0) return {};
    const float scale = 255 / value.a;
    return {ToByte(value.r * scale), ToByte(value.g * scale), ToByte(value.b * scale), ToByte(value.a)};
}

/// The run of source pixels that makes one pixel of a resized line, with weights that add up to 1.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// Shrinking 4 pixels to 2 gives step and reach 2. The first new pixel centres on 0.5 and takes
// pixels 0 to 2 with weights 0.75, 0.75 and 0.25, which become 3/7, 3/7 and 1/7. When enlarging,
// the reach stays at 1, so neighbours are still blended.
std::vector<Taps> TentFilter(int length, int newLength) {
    const float step = static_cast<float>(length) / newLength;
    const float reach = std::max(step, 1.0f);
    std::vector<Taps> filter(newLength);
    for (int to = 0; to < newLength; ++to) {
        auto& [first, weights] = filter[to];
        const float center = (to + 0.5f) * step - 0.5f;
        first = std::max(static_cast<int>(std::ceil(center - reach)), 0);
        const int last = std::min(static_cast<int>(center + reach), length - 1);
        weights.resize(last - first + 1);
        float total = 0;
        for (int from = first; from <= last; ++from) {
            weights[from - first] = 1 - std::abs(from - center) / reach;
            total += weights[from - first];
        }
        // Tents cut off at the picture's edge sum to less than the others; without this the
        // borders would fade.
        for (float& weight : weights) weight /= total;
    }
    return filter;
}

template <class Combine>
void ForOverlap(Bitmap& target, const Bitmap& source, int x, int y, Combine combine) {
    // The loops run over source coordinates. A source 10 wide at x = 8 in a target 12 wide uses
    // columns 0 to 3; at x = -3 it starts from column 3. Without overlap they do not run.
    const int right = std::min(source.Width(), target.Width() - x);
    const int bottom = std::min(source.Height(), target.Height() - y);
    for (int row = std::max(0, -y); row < bottom; ++row) {
        for (int column = std::max(0, -x); column < right; ++column) {
            combine(target.At(x + column, y + row), source.At(column, row));
        }
    }
}

}  // namespace

Color32 ToColor32(const Color& color) {
    return {ToByte(color.r * 255), ToByte(color.g * 255), ToByte(color.b * 255), ToByte(color.a * 255)};
}

Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

// Index reads _width, so _pixels must stay declared after both sizes. Negative sizes count as 0.
Bitmap::Bitmap(int width, int height, Color32 fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(Index(0, _height), fill) {}

std::optional<Bitmap> Bitmap::Load(const std::string& path) {
    return TakeSurface(IMG_Load(path.c_str()));
}

std::optional<Bitmap> Bitmap::Decode(std::string_view fileBytes) {
    return TakeSurface(IMG_Load_RW(OpenMemory(fileBytes), SDL_TRUE));
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
    if (svg.find("<svg") == svg.npos) return std::nullopt;  // the decoder leaks when it finds no drawing
    // The sized SVG loader leaves the stream open, unlike the call in Decode, which is told to
    // close it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(OpenMemory(svg), SDL_RWclose);
    return stream ? TakeSurface(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

std::optional<Bitmap> Bitmap::LoadSvg(const std::string& path, int width, int height) {
    return FromSvg(Files::Read(path).value_or(""), width, height);
}

bool Bitmap::SavePng(const std::string& path) const {
    if (IsEmpty()) return false;
    // SDL only reads the pixels, but its surface type has no read-only form.
    auto* pixels = const_cast<Color32*>(_pixels.data());
    // The surface borrows the pixels, and freeing it leaves them alone.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap result(width, height);
    if (IsEmpty() || result.IsEmpty()) return result;
    const std::vector<Taps> across = TentFilter(_width, width);
    const std::vector<Taps> down = TentFilter(_height, height);
    // Each new row is first gathered down the columns into this one line of source width, then
    // filtered across.
    std::vector<Vec4> line(_width);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(line, Vec4(0));
        for (int row = down[y].first; const float weight : down[y].weights) {
            const Color32* source = &At(0, row++);
            for (int x = 0; x < _width; ++x) {
                if (source[x].a > 0) line[x] += Weighted(source[x]) * weight;
            }
        }
        for (int x = 0; x < width; ++x) {
            Vec4 sum(0);
            for (int column = across[x].first; const float weight : across[x].weights) sum += line[column++] * weight;
            result.At(x, y) = Unweighted(sum);
        }
    }
    return result;
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
    Bitmap result(area.width, area.height);
    // The negative offset brings the area's corner to (0, 0); what Blit does not reach keeps the
    // transparent fill.
    result.Blit(*this, -area.x, -area.y);
    return result;
}

void Bitmap::Blit(const Bitmap& source, int x, int y) {
    ForOverlap(*this, source, x, y, [](Color32& under, Color32 over) { under = over; });
}

void Bitmap::Blend(const Bitmap& source, int x, int y) {
    ForOverlap(*this, source, x, y, [](Color32& under, Color32 over) {
        if (over.a == 0) return;
        // In both cases the formula would give the source pixel itself, so the rounding is
        // avoided.
        const bool replaces = over.a == 255 || under.a == 0;
        under = replaces ? over : Unweighted(Weighted(over) + Weighted(under) * (1 - over.a / 255.0f));
    });
}

void Bitmap::Premultiply() {
    for (Color32& pixel : _pixels) {
        const auto scaled = [alpha = pixel.a](int channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, so 100.
            return static_cast<uint8_t>((channel * alpha + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::Unpremultiply() {
    // Low alpha keeps little colour: 200 at alpha 1 was stored as 1 and returns as 255.
    for (Color32& pixel : _pixels) pixel = Unweighted(Vec4(pixel.r, pixel.g, pixel.b, pixel.a));
}

void Bitmap::FlipVertically() {
    if (IsEmpty()) return;
    for (int y = 0; y < _height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

}  // namespace tandix
