/*
 * Loads a picture by name when it is first asked for and keeps its source, vector text or decoded
 * bitmap, in `_sources`. Measuring and drawing both start from that stored source, so nothing is
 * read twice. A failed load is stored as well, with an empty bitmap and a square shape, so a
 * missing name is logged once.
 */
#include "platform/ui/draw/ImageLibrary.h"

#include <sstream>

#include "platform/render/Fonts.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

// Reads the size from the viewBox without rasterising: `viewBox="0 0 24 12"` gives 24 by 12, the
// extra 1 skipping the quote. Numbers that do not parse or are not positive fall back to decoding
// the picture.
Vec2 SvgShape(const std::string& svg) {
    constexpr std::string_view Attribute = "viewBox=";
    if (const size_t at = svg.find(Attribute); at != std::string::npos) {
        std::istringstream numbers(svg.substr(at + Attribute.size() + 1, 64));
        Vec2 corner(0);
        Vec2 size(0);
        if (numbers >> corner.x >> corner.y >> size.x >> size.y && size.x > 0 && size.y > 0) return size;
    }
    const auto drawn = Bitmap::Decode(svg);
    return drawn && !drawn->IsEmpty() ? Vec2(drawn->Width(), drawn->Height()) : Vec2(1);
}

}  // namespace

Vec2 ImageLibrary::Shape(const Image& image) {
    if (image.texture) return glm::max(Vec2(image.texture->Width(), image.texture->Height()), Vec2(1));
    return image.IsEmpty() ? Vec2(1) : Find(image).shape;
}

Bitmap ImageLibrary::Render(const Source& source, glm::ivec2 pixels) {
    if (!source.svg.empty()) return Bitmap::FromSvg(source.svg, pixels.x, pixels.y).value_or(Bitmap());
    // A bitmap of 64 by 64 asked for at 128 by 128 comes back at its own size, and the quad it is
    // drawn on stretches it.
    const bool shrinks = pixels.x < source.bitmap.Width() || pixels.y < source.bitmap.Height();
    return shrinks ? source.bitmap.Resized(pixels.x, pixels.y) : source.bitmap;
}

const ImageLibrary::Source& ImageLibrary::Find(const Image& image) {
    const auto found = _sources.find(image.name);
    return (found != _sources.end() ? found : _sources.emplace(image.name, Load(image)).first)->second;
}

ImageLibrary::Source ImageLibrary::Load(const Image& image) {
    Source source;
    if (image.IsEmoji()) {
        source.bitmap = Global<Fonts>().Emoji(image.name);
    } else if (auto bytes = Files::ReadAsset(image.name); bytes && image.name.ends_with(".svg")) {
        // Measured before the text is moved out of `bytes`.
        const Vec2 shape = SvgShape(*bytes);
        return {.svg = std::move(*bytes), .shape = shape};
    } else if (bytes) {
        source.bitmap = Bitmap::Decode(*bytes).value_or(Bitmap());
    }
    if (source.bitmap.IsEmpty()) {
        Log::Error("There is no picture {}", image.name);
    } else {
        source.shape = Vec2(source.bitmap.Width(), source.bitmap.Height());
    }
    return source;
}

}  // namespace tandix
